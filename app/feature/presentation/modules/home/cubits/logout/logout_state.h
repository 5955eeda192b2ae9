#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Sign-out: init, loading, success ("Success") or failed ("Logout Failed", whatever went
// wrong). Both end states mean that no session is left on this machine.
struct LogoutState {
    Q_GADGET
    QML_VALUE_TYPE(logoutState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool ended READ ended)
public:
    enum Kind { init = 0, loading_ = 1, success = 2, failed = 3 };

    int kind = init;
    QString message;

    bool loading() const { return kind == loading_; }
    bool ended() const { return kind == success || kind == failed; }
    bool operator==(const LogoutState&) const = default;
};
