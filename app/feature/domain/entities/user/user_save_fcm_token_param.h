#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Registers this device for push messages after a sign-in.
struct UserSaveFCMTokenParam {
    Q_GADGET
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(QString fcmToken MEMBER fcmToken)
    Q_PROPERTY(QString deviceId MEMBER deviceId)

public:
    // -1 when the sign-in reply carried no user.
    qint64 userId = -1;
    // Empty when the platform gives none; sent as null then.
    QString fcmToken;
    QString deviceId;

    bool operator==(const UserSaveFCMTokenParam&) const = default;

    QJsonObject toJson() const;
};
