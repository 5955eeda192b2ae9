/*
 * Declares the innermost record of the secret store's reply, which VaultResponseData holds as its
 * data.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The secret itself: the backend base URL.
struct VaultData {
    Q_GADGET

public:
    // Unset and an empty text are different states, and operator== tells them apart.
    std::optional<QString> apiUrlChat;

    bool operator==(const VaultData&) const = default;

    static std::span<const RecordField<VaultData>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static VaultData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
