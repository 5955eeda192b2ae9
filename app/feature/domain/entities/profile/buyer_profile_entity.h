/*
 * Holds a buyer's profile as a plain value that can be compared and turned to and from JSON.
 * Except for the buyer id, each member is an optional, which keeps an absent value apart from an
 * empty text, 0 or false.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The profile of the buyer of the open conversation.
struct BuyerProfileEntity {
    // Only buyerId is declared as a property, so QML cannot read the optional members by name.
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)

public:
    qint64 buyerId = 0;
    std::optional<QString> buyerName;
    std::optional<QString> thumbnail;
    std::optional<qint64> channelId;
    std::optional<QString> channelUserId;
    std::optional<QString> storeName;
    std::optional<qint64> storeId;
    std::optional<QString> channelName;
    std::optional<QString> phoneNumber;
    std::optional<QString> email;
    std::optional<qint64> tag;
    std::optional<QString> messageIdMp;
    std::optional<qint64> agentId;
    std::optional<qint64> groupId;
    std::optional<QString> iconMp;
    std::optional<QString> conversationIdShopee;
    std::optional<QString> agentName;
    std::optional<QString> groupName;
    // A whole tag record, while tag above holds only a number.
    std::optional<TagEntity> tagBuyer;
    std::optional<QString> sentiment;
    std::optional<QString> sentimentDescription;
    // Has three states: when empty it says neither open nor closed, so check for a value before
    // reading it.
    std::optional<bool> isClosed;
    std::optional<QString> closedBy;
    std::optional<QString> closedAt;

    bool operator==(const BuyerProfileEntity&) const = default;

    static std::span<const RecordField<BuyerProfileEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // "buyer_id" is required.
    static BuyerProfileEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
