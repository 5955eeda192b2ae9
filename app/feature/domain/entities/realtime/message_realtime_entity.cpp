#include "feature/domain/entities/realtime/message_realtime_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/realtime/notification_entity.h"

using namespace Qt::Literals::StringLiterals;

MessageRealtimeEntity MessageRealtimeEntity::fromJson(const QJsonObject& json) {
    MessageRealtimeEntity e;
    e.messageId = json::optInt(json, "message_id"_L1).value_or(-1);
    e.buyerId = json::requireInt(json, "buyer_id"_L1);
    e.buyerName = json::optString(json, "buyer_name"_L1);
    e.thumbnail = json::optString(json, "thumbnail"_L1);
    e.channelId = json::optInt(json, "channel_id"_L1);
    e.storeId = json::optInt(json, "store_id"_L1);
    e.storeName = json::optString(json, "store_name"_L1);
    e.lastMessage = json::optString(json, "last_message"_L1);
    e.extraInfo = json::optString(json, "extra_info"_L1);
    e.tagBuyer = json::optRecord<TagEntity>(json, "tag_buyer"_L1);
    e.senderName = json::optString(json, "sender_name"_L1);
    e.sendDate = json::optString(json, "send_date"_L1);
    e.receivedDate = json::optString(json, "received_date"_L1);
    e.attachmentType = json::optInt(json, "attachment_type"_L1);
    e.isDelivered = json::optBool(json, "is_delivered"_L1);
    e.isOpposite = json::optBool(json, "is_opposite"_L1);
    e.isUnReply = json::optBool(json, "is_unreply"_L1);
    e.isAutoReply = json::optBool(json, "is_auto_reply"_L1);
    e.isAiReply = json::optBool(json, "is_ai_reply"_L1);
    e.isSellerCenter = json::optBool(json, "is_seller_center"_L1);
    e.isResend = json::optBool(json, "is_resend"_L1);
    e.logMessage = json::optString(json, "log_message"_L1);
    e.sentiment = json::optString(json, "sentiment"_L1);
    e.sentimentDescription = json::optString(json, "sentiment_description"_L1);
    e.needHumanIntervention = json::optBool(json, "need_human_intervention"_L1);
    e.humanInterventionReason = json::optString(json, "human_intervention_reason"_L1);
    e.agentId = json::optInt(json, "agent_id"_L1);
    e.groupId = json::optInt(json, "group_id"_L1);
    return e;
}

QJsonObject MessageRealtimeEntity::toJson() const {
    return {
        {"message_id"_L1, messageId},
        {"buyer_id"_L1, buyerId},
        {"buyer_name"_L1, json::value(buyerName)},
        {"thumbnail"_L1, json::value(thumbnail)},
        {"channel_id"_L1, json::value(channelId)},
        {"store_id"_L1, json::value(storeId)},
        {"store_name"_L1, json::value(storeName)},
        {"last_message"_L1, json::value(lastMessage)},
        {"extra_info"_L1, json::value(extraInfo)},
        {"tag_buyer"_L1, json::value(tagBuyer)},
        {"sender_name"_L1, json::value(senderName)},
        {"send_date"_L1, json::value(sendDate)},
        {"received_date"_L1, json::value(receivedDate)},
        {"attachment_type"_L1, json::value(attachmentType)},
        {"is_delivered"_L1, json::value(isDelivered)},
        {"is_opposite"_L1, json::value(isOpposite)},
        {"is_unreply"_L1, json::value(isUnReply)},
        {"is_auto_reply"_L1, json::value(isAutoReply)},
        {"is_ai_reply"_L1, json::value(isAiReply)},
        {"is_seller_center"_L1, json::value(isSellerCenter)},
        {"is_resend"_L1, json::value(isResend)},
        {"log_message"_L1, json::value(logMessage)},
        {"sentiment"_L1, json::value(sentiment)},
        {"sentiment_description"_L1, json::value(sentimentDescription)},
        {"need_human_intervention"_L1, json::value(needHumanIntervention)},
        {"human_intervention_reason"_L1, json::value(humanInterventionReason)},
        {"agent_id"_L1, json::value(agentId)},
        {"group_id"_L1, json::value(groupId)},
    };
}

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

MessageEntity MessageRealtimeEntity::toMessageEntity() const {
    MessageEntity m;
    if (extraInfo && !extraInfo->isEmpty())
        m.extraInfo = json::objectFromText(*extraInfo, "extra_info"_L1);
    m.messageId = messageId;
    m.content = lastMessage;
    m.senderName = senderName;
    m.isOpposite = isOpposite;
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
    m.isSendMessage = MessageEntity::sent;
    m.isNeedUpdate = false;
    return m;
}

NotificationEntity MessageRealtimeEntity::toNotificationEntity() const {
    NotificationEntity n;
    n.title = buyerName.value_or(QString()) + " - "_L1 + storeName.value_or(QString());
    n.body = lastMessage;
    n.data = NotificationDataEntity{buyerId, storeId, buyerName};
    return n;
}
