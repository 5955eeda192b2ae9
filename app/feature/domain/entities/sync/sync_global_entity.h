#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>
#include <optional>

// The chat sync of all stores: whether it runs, and the negative-sentiment count.
struct SyncGlobalEntity {
    Q_GADGET
    Q_PROPERTY(bool status MEMBER status)

public:
    bool status = false;
    std::optional<qint64> totalNegativeSentiment;

    bool operator==(const SyncGlobalEntity&) const = default;

    static std::span<const RecordField<SyncGlobalEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static SyncGlobalEntity fromJson(const QJsonObject& json);
    // {"status", "total_negative_sentiment"}
    QJsonObject toJson() const;
    // The count is carried over.
    SyncGlobalEntity copyWith(bool newStatus) const { return {newStatus, totalNegativeSentiment}; }
};
