#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One store's re-authorisation without the browser: nothing asked yet, under way, renewed
// (always "success"), or failed with the server's text or "failed".
struct RefreshTokenChannelState {
    Q_GADGET
    QML_VALUE_TYPE(refreshTokenChannelState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool succeeded READ succeeded)
    Q_PROPERTY(bool failed READ failed)
public:
    enum Kind { init, loadingKind, success, failedKind };
    Q_ENUM(Kind)

    int kind = init;
    QString message;

    bool loading() const { return kind == loadingKind; }
    bool succeeded() const { return kind == success; }
    bool failed() const { return kind == failedKind; }

    static RefreshTokenChannelState of(int kind, QString message = {}) {
        return {kind, std::move(message)};
    }

    bool operator==(const RefreshTokenChannelState&) const = default;
};
