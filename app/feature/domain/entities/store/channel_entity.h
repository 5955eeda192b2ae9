/*
 * Groups a seller's stores under their marketplace channel. The members are all optional, so a
 * missing value stays distinct from zero or empty text.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/store/channel_store_entity.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// A marketplace channel with the seller's stores on it.
struct ChannelEntity {
    Q_GADGET

public:
    std::optional<QString> channelName;
    std::optional<qint64> channelId;
    // Held as its own field and not computed from tenantChannels, so the two can differ.
    std::optional<qint64> channelCount;
    std::optional<QString> channelThumb;
    std::optional<QList<ChannelStoreEntity>> tenantChannels;

    bool operator==(const ChannelEntity&) const = default;

    static std::span<const RecordField<ChannelEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ChannelEntity fromJson(const QJsonObject& json);
    static QList<ChannelEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
