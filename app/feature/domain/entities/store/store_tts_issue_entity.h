/*
 * Declares the value type for a TikTok Shop store, including the back-office store it may be
 * linked to. Every member is optional, so an absent value stays distinct from zero, false or empty
 * text.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/store/store_connected_entity.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// A TikTok Shop store of the store-binding sync list.
struct StoreTtsIssueEntity {
    Q_GADGET

public:
    std::optional<QString> channelName;
    std::optional<qint64> channelId;
    std::optional<QString> channelUserId;
    std::optional<QString> storeName;
    std::optional<qint64> omniStoreId;
    std::optional<bool> isActive;
    // Kept as text, unlike storeExpiredAt, so comparison is by characters and not by moment in
    // time.
    std::optional<QString> createdAt;
    std::optional<QString> imageThumb;
    std::optional<QString> tokopediaShopType;
    std::optional<bool> isExpired;
    std::optional<bool> isOmnichannel;
    std::optional<QString> groupName;
    std::optional<QDateTime> storeExpiredAt;
    // Held by value, so copying the outer record copies the linked store as well.
    std::optional<StoreConnectedEntity> connectedStore;
    std::optional<bool> isIntegratedChat;

    // Compares member by member, but connectedStore uses its own operator, which ignores its
    // channelName. Two records that differ only in that nested name are equal.
    bool operator==(const StoreTtsIssueEntity&) const = default;

    static std::span<const RecordField<StoreTtsIssueEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static StoreTtsIssueEntity fromJson(const QJsonObject& json);
    static QList<StoreTtsIssueEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
