#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The e-mail of the last successful sign-in, kept to pre-fill the sign-in form.
struct LoginHistoryEntity {
    Q_GADGET

public:
    std::optional<QString> email;

    bool operator==(const LoginHistoryEntity&) const = default;

    static std::span<const RecordField<LoginHistoryEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static LoginHistoryEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
