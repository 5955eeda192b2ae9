#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A settings page's writes (init, loading, success or failed with a text for the user) and
// what its controls show: the Enter-to-send switch and the marked ringtone's id ("" for the
// system sound).
struct UpdateSettingsState {
    Q_GADGET
    QML_VALUE_TYPE(updateSettingsState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool enterToSend MEMBER enterToSend)
    Q_PROPERTY(QString ringtone MEMBER ringtone)
    Q_PROPERTY(bool loading READ loading)
public:
    enum Kind { init = 0, loading_ = 1, success = 2, failed = 3 };

    int kind = init;
    QString message;
    bool enterToSend = false;
    QString ringtone;

    bool loading() const { return kind == loading_; }
    bool operator==(const UpdateSettingsState&) const = default;
};
