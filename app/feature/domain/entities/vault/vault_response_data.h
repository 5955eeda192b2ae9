/*
 * Declares the middle level of the reply, which pairs the secret with its version information.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/vault/vault_data.h"
#include "feature/domain/entities/vault/vault_meta_data.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>
#include <optional>

// The secret with its version information.
struct VaultResponseData {
    Q_GADGET

public:
    // Set apart from metadata, so one can be present without the other; check each before
    // dereferencing it.
    std::optional<VaultData> data;
    std::optional<VaultMetaData> metadata;

    bool operator==(const VaultResponseData&) const = default;

    static std::span<const RecordField<VaultResponseData>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static VaultResponseData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
