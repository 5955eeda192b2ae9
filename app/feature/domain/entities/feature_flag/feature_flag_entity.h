#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The seller account's enabled features. Keys the system does not know are carried and
// enable nothing.
struct FeatureFlagEntity {
    Q_GADGET

public:
    std::optional<qint64> userId;
    std::optional<QString> username;
    std::optional<QString> tenantId;
    std::optional<QString> companyName;
    std::optional<QStringList> activeFeatures;

    bool operator==(const FeatureFlagEntity&) const = default;

    static std::span<const RecordField<FeatureFlagEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static FeatureFlagEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
