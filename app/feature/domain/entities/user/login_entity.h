#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The sign-in reply, read from the whole body. No token means the sign-in failed.
struct LoginEntity {
    Q_GADGET
    Q_PROPERTY(QString message MEMBER message)

public:
    std::optional<UserEntity> data;
    QString message;
    std::optional<QString> token;
    std::optional<QString> refreshToken;

    bool operator==(const LoginEntity&) const = default;

    static std::span<const RecordField<LoginEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static LoginEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
