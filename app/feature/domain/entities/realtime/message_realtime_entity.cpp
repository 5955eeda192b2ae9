/*
 * Reads a realtime message event from JSON and turns it into the three records the app works with:
 * an inbox row, a thread message and a desktop notification. One field table drives reading,
 * writing and the field listing, so a key is changed in one place for both directions. The three
 * conversions only read the event and do not depend on each other, so they can run in any order.
 */
#include "feature/domain/entities/realtime/message_realtime_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/realtime/notification_entity.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// buyer_id is the one field marked Required; the others keep their member defaults when the event
// lacks them, such as -1 for messageId.
constexpr record_form::Description describedFields{
    RECORD_FIELD(MessageRealtimeEntity, messageId, "message_id"),
    RECORD_FIELD(MessageRealtimeEntity, buyerId, "buyer_id", Required),
    RECORD_FIELD(MessageRealtimeEntity, buyerName, "buyer_name"),
    RECORD_FIELD(MessageRealtimeEntity, thumbnail, "thumbnail"),
    RECORD_FIELD(MessageRealtimeEntity, channelId, "channel_id"),
    RECORD_FIELD(MessageRealtimeEntity, storeId, "store_id"),
    RECORD_FIELD(MessageRealtimeEntity, storeName, "store_name"),
    RECORD_FIELD(MessageRealtimeEntity, lastMessage, "last_message"),
    RECORD_FIELD(MessageRealtimeEntity, extraInfo, "extra_info"),
    RECORD_FIELD(MessageRealtimeEntity, tagBuyer, "tag_buyer"),
    RECORD_FIELD(MessageRealtimeEntity, senderName, "sender_name"),
    RECORD_FIELD(MessageRealtimeEntity, sendDate, "send_date"),
    RECORD_FIELD(MessageRealtimeEntity, receivedDate, "received_date"),
    RECORD_FIELD(MessageRealtimeEntity, attachmentType, "attachment_type"),
    RECORD_FIELD(MessageRealtimeEntity, isDelivered, "is_delivered"),
    RECORD_FIELD(MessageRealtimeEntity, isOpposite, "is_opposite"),
    RECORD_FIELD(MessageRealtimeEntity, isUnReply, "is_unreply"),
    RECORD_FIELD(MessageRealtimeEntity, isAutoReply, "is_auto_reply"),
    RECORD_FIELD(MessageRealtimeEntity, isAiReply, "is_ai_reply"),
    RECORD_FIELD(MessageRealtimeEntity, isSellerCenter, "is_seller_center"),
    RECORD_FIELD(MessageRealtimeEntity, isResend, "is_resend"),
    RECORD_FIELD(MessageRealtimeEntity, logMessage, "log_message"),
    RECORD_FIELD(MessageRealtimeEntity, sentiment, "sentiment"),
    RECORD_FIELD(MessageRealtimeEntity, sentimentDescription, "sentiment_description"),
    RECORD_FIELD(MessageRealtimeEntity, needHumanIntervention, "need_human_intervention"),
    RECORD_FIELD(MessageRealtimeEntity, humanInterventionReason, "human_intervention_reason"),
    RECORD_FIELD(MessageRealtimeEntity, agentId, "agent_id"),
    RECORD_FIELD(MessageRealtimeEntity, groupId, "group_id"),
};

} // namespace

std::span<const RecordField<MessageRealtimeEntity>> MessageRealtimeEntity::fields() {
    return describedFields.table;
}

MessageRealtimeEntity MessageRealtimeEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject MessageRealtimeEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap MessageRealtimeEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// Copies just what an inbox row shows. The message id, attachment map, sender name, received date,
// log message and intervention reason are not carried over, so code that needs them must use
// toMessageEntity.
ConversationEntity MessageRealtimeEntity::toConversationEntity() const {
    ConversationEntity c;
    c.buyerId = buyerId;
    c.buyerName = buyerName;
    c.thumbnail = thumbnail;
    c.channelId = channelId;
    c.storeId = storeId;
    c.storeName = storeName;
    c.lastMessage = lastMessage;
    c.tagBuyer = tagBuyer;
    c.sendDate = sendDate;
    c.attachmentType = attachmentType;
    c.isDelivered = isDelivered;
    c.isOpposite = isOpposite;
    c.isUnReply = isUnReply;
    c.isAutoReply = isAutoReply;
    c.isAiReply = isAiReply;
    c.sentiment = sentiment;
    c.sentimentDescription = sentimentDescription;
    c.needHumanIntervention = needHumanIntervention;
    c.agentId = agentId;
    c.groupId = groupId;
    return c;
}

// Fills a thread message from the event, with lastMessage as its content. The attachment type,
// thumbnail, channel, tag, agent and group are left at the message's own defaults.
MessageEntity MessageRealtimeEntity::toMessageEntity() const {
    MessageEntity m;
    // Missing and empty text are both skipped here, because empty text is not a JSON object and
    // parsing it would throw.
    if (extraInfo && !extraInfo->isEmpty())
        m.extraInfo = json::objectFromText(*extraInfo, "extra_info"_L1);
    m.messageId = messageId;
    m.content = lastMessage;
    m.senderName = senderName;
    m.isOpposite = isOpposite;
    // The two dates become empty text when absent, while createdAt below takes the same sendDate
    // as an optional and so still tells a missing date apart.
    m.sendDate = sendDate.value_or(QString());
    m.receivedDate = receivedDate.value_or(QString());
    m.buyerId = buyerId;
    m.isAutoReply = isAutoReply;
    m.storeId = storeId;
    m.isDelivered = isDelivered;
    m.buyerName = buyerName;
    m.logMessage = logMessage;
    m.storeName = storeName;
    m.isSellerCenter = isSellerCenter;
    m.isResend = isResend;
    m.sentiment = sentiment;
    m.sentimentDescription = sentimentDescription;
    m.needHumanIntervention = needHumanIntervention;
    m.humanInterventionReason = humanInterventionReason;
    m.isAiReply = isAiReply;
    m.createdAt = sendDate;
    // An event reports a message that already exists, so it enters the thread as sent and with no
    // update pending.
    m.isSendMessage = MessageEntity::sent;
    m.isNeedUpdate = false;
    return m;
}

NotificationEntity MessageRealtimeEntity::toNotificationEntity() const {
    NotificationEntity n;
    // Buyer "Ann" and store "Shop" give "Ann - Shop"; without a store name the separator stays,
    // giving "Ann - ".
    n.title = buyerName.value_or(QString()) + " - "_L1 + storeName.value_or(QString());
    n.body = lastMessage;
    // Filled by position, so the order must match the member order of NotificationDataEntity. The
    // notification's id stays unset.
    n.data = NotificationDataEntity{buyerId, storeId, buyerName};
    return n;
}
