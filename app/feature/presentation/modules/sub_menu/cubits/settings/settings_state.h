#pragma once

#include "feature/domain/entities/settings/settings_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The user's chat settings as last loaded: init, loading, has data (the record) or failed
// (a text for the user).
struct SettingsState {
    Q_GADGET
    QML_VALUE_TYPE(settingsState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool enterToSend READ enterToSend)
    Q_PROPERTY(QString ringtone READ ringtone)
public:
    enum Kind { init = 0, loading = 1, hasData_ = 2, failed = 3 };

    int kind = init;
    SettingsEntity settings;
    QString message;

    bool hasData() const { return kind == hasData_; }
    bool enterToSend() const { return settings.enterToSendMessage.value_or(false); }
    QString ringtone() const { return settings.ringtone.value_or(QString()); }
    bool operator==(const SettingsState&) const = default;
};
