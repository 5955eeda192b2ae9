#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

struct BuyerProfileEntity;

// One inbox row: one buyer of one store on one channel, keyed by the buyer id.
struct ConversationEntity {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)
    Q_PROPERTY(qint64 profileColor MEMBER profileColor)

public:
    qint64 buyerId = 0;
    std::optional<QString> buyerName;
    std::optional<QString> thumbnail;
    std::optional<QString> storeName;
    std::optional<qint64> channelId;
    std::optional<QString> channelName;
    std::optional<QString> lastMessage;
    std::optional<QString> sendDate;
    std::optional<qint64> tag;
    std::optional<QString> channelThumb;
    std::optional<qint64> agentId;
    std::optional<QString> agentName;
    std::optional<qint64> groupId;
    std::optional<QString> groupName;
    std::optional<qint64> unreadMessageCount;
    std::optional<qint64> attachmentType;
    std::optional<QString> iconMp;
    std::optional<qint64> storeId;
    std::optional<bool> isDelivered;
    std::optional<bool> isOpposite;
    std::optional<bool> isUnReply;
    std::optional<bool> isAutoReply;
    std::optional<TagEntity> tagBuyer;
    std::optional<QString> sentiment;
    std::optional<QString> sentimentDescription;
    std::optional<bool> isClosed;
    std::optional<QString> closedBy;
    std::optional<QString> closedAt;
    std::optional<bool> needHumanIntervention;
    std::optional<bool> isAiReply;
    // Local: the last message is an own message still waiting for its confirmation.
    std::optional<bool> isNeedUpdate;
    // Local, never stored: the last message is an own reply whose answer was lost, so nobody
    // knows yet whether the server holds it.
    bool lastReplyOutcomeUnknown = false;
    // Local, never in JSON: the time this computer wrote the last message, an own reply the
    // server has not stamped yet. Shown in place of `sendDate`, which keeps the server's time
    // of the message before it: the two clocks are never ranked against each other.
    std::optional<QString> localSendDate;
    // Avatar colour as 32-bit ARGB; a row built without one gets a random colour.
    qint64 profileColor = randomProfileColor();

    // What a copy may change. An empty value keeps the field; a nullable flag clears it even
    // when a value is given too. buyerId, channelThumb, isAutoReply and isAiReply never change.
    struct Changes {
        std::optional<qint64> agentId;
        std::optional<QString> agentName;
        std::optional<qint64> attachmentType;
        std::optional<QString> buyerName;
        std::optional<qint64> channelId;
        std::optional<QString> channelName;
        std::optional<QString> closedAt;
        std::optional<QString> closedBy;
        std::optional<qint64> groupId;
        std::optional<QString> groupName;
        std::optional<QString> iconMp;
        std::optional<bool> isClosed;
        std::optional<bool> isDelivered;
        std::optional<bool> isNeedUpdate;
        std::optional<bool> isOpposite;
        std::optional<bool> isUnReply;
        std::optional<QString> lastMessage;
        std::optional<bool> needHumanIntervention;
        std::optional<qint64> profileColor;
        std::optional<QString> sendDate;
        std::optional<QString> sentiment;
        std::optional<QString> sentimentDescription;
        std::optional<qint64> storeId;
        std::optional<QString> storeName;
        std::optional<qint64> tag;
        std::optional<TagEntity> tagBuyer;
        std::optional<QString> thumbnail;
        std::optional<qint64> unreadMessageCount;
        bool nullableAgent = false; // agentId and agentName
        bool nullableGroup = false; // groupId and groupName
        bool nullableTag = false;   // tagBuyer only; tag stays
        bool nullableUnreadMessageCount = false;
        bool nullableClosedBy = false;
        bool nullableClosedAt = false;
    };

    bool operator==(const ConversationEntity&) const = default;

    static std::span<const RecordField<ConversationEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // "buyer_id" is required; "profileColor" is drawn at random when absent.
    static ConversationEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    ConversationEntity copyWith(const Changes& changes) const;
    // The row refreshed from the buyer's profile; a tag, agent, group, closed-by or closed-at
    // missing from the profile clears it in the row.
    ConversationEntity copyWithFromBuyerProfile(const BuyerProfileEntity& profile) const;

    // The marketplace icon of the channel; the empty text for an unknown channel or none.
    Q_INVOKABLE QString getIconAssetChannel() const;
    Q_INVOKABLE QColor getProfileColor() const;

    // Alpha 0x80 over a uniformly drawn RGB value below 0xFFFFFF.
    static qint64 randomProfileColor();
};
