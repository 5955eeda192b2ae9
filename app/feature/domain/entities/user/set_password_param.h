#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Sets a password from an activation or reset link. The link's key goes into the request's
// query, never into the body.
struct SetPasswordParam {
    Q_GADGET

public:
    QString newPassword;
    QString confirmPassword;
    QString token;
    // True for an account-activation link, false for a password reset.
    bool isNew = false;

    bool operator==(const SetPasswordParam&) const = default;

    QJsonObject toJSON() const;
};
