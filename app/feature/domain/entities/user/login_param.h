/*
 * Holds one sign-in's credentials and writes them as the request body.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Body of the sign-in request.
struct LoginParam {
    Q_GADGET
    Q_PROPERTY(QString email MEMBER email)

public:
    QString email;
    // Has no Q_PROPERTY, so unlike email it can't be read through the meta-object.
    QString password;

    bool operator==(const LoginParam&) const = default;

    QJsonObject toJson() const;
};
