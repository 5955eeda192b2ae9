#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/store/channel_store_entity.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QVariantMap>

// The stores that need the seller's attention, with the backend's count of them.
struct StoreIssueEntity {
    Q_GADGET
    Q_PROPERTY(qint64 total MEMBER total)

public:
    QList<ChannelStoreEntity> data;
    qint64 total = 0;

    bool operator==(const StoreIssueEntity&) const = default;

    static std::span<const RecordField<StoreIssueEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // Reads the whole reply body. An absent or odd "total" never fails the read: the count of
    // stores in "data" stands in for it.
    static StoreIssueEntity fromReply(const QJsonObject& body);
};
