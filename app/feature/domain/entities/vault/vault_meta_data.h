/*
 * Declares the version record that travels beside the secret in VaultResponseData.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// Version information of the secret.
struct VaultMetaData {
    Q_GADGET

public:
    // Kept as text; nothing in this record turns it into a date.
    std::optional<QString> createdTime;
    // Carried unread.
    QJsonValue customMetadata = QJsonValue(QJsonValue::Null);
    std::optional<QString> deletionTime;
    std::optional<bool> destroyed;
    std::optional<qint64> version;

    // The defaulted comparison includes customMetadata, so two records that differ just in that
    // value are unequal.
    bool operator==(const VaultMetaData&) const = default;

    static std::span<const RecordField<VaultMetaData>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static VaultMetaData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
