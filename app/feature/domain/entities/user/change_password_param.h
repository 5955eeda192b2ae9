#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Body of the password change of a signed-in user.
struct ChangePassWordParam {
    Q_GADGET

public:
    QString oldPassword;
    QString newPassword;
    QString confirmPassword;

    bool operator==(const ChangePassWordParam&) const = default;

    QJsonObject toJSON() const;
};
