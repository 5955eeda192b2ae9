#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

struct ConversationEntity;
struct MessageEntity;
struct NotificationEntity;

// The data of a realtime "message" event. Unlike the history, it carries the attachment map
// as JSON text.
struct MessageRealtimeEntity {
    Q_GADGET
    Q_PROPERTY(qint64 messageId MEMBER messageId)
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)

public:
    // -1 when the event has none.
    qint64 messageId = -1;
    qint64 buyerId = 0;
    std::optional<QString> buyerName;
    std::optional<QString> thumbnail;
    std::optional<qint64> channelId;
    std::optional<qint64> storeId;
    std::optional<QString> storeName;
    std::optional<QString> lastMessage;
    std::optional<QString> extraInfo;
    std::optional<TagEntity> tagBuyer;
    std::optional<QString> senderName;
    std::optional<QString> sendDate;
    std::optional<QString> receivedDate;
    std::optional<qint64> attachmentType;
    std::optional<bool> isDelivered;
    std::optional<bool> isOpposite;
    std::optional<bool> isUnReply;
    std::optional<bool> isAutoReply;
    std::optional<bool> isAiReply;
    std::optional<bool> isSellerCenter;
    std::optional<bool> isResend;
    std::optional<QString> logMessage;
    std::optional<QString> sentiment;
    std::optional<QString> sentimentDescription;
    std::optional<bool> needHumanIntervention;
    std::optional<QString> humanInterventionReason;
    std::optional<qint64> agentId;
    std::optional<qint64> groupId;

    bool operator==(const MessageRealtimeEntity&) const = default;

    static std::span<const RecordField<MessageRealtimeEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // "buyer_id" is required; "extra_info" must be text.
    static MessageRealtimeEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // The inbox row of the event, with a new random profile colour.
    ConversationEntity toConversationEntity() const;
    // The thread message of the event, confirmed. Throws when "extra_info" is not the JSON
    // text of an object.
    MessageEntity toMessageEntity() const;
    NotificationEntity toNotificationEntity() const;
};
