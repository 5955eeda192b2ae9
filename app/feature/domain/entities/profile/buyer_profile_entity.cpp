#include "feature/domain/entities/profile/buyer_profile_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

BuyerProfileEntity BuyerProfileEntity::fromJson(const QJsonObject& json) {
    BuyerProfileEntity e;
    e.buyerId = json::requireInt(json, "buyer_id"_L1);
    e.buyerName = json::optString(json, "buyer_name"_L1);
    e.thumbnail = json::optString(json, "thumbnail"_L1);
    e.channelId = json::optInt(json, "channel_id"_L1);
    e.channelUserId = json::optString(json, "channel_user_id"_L1);
    e.storeName = json::optString(json, "store_name"_L1);
    e.storeId = json::optInt(json, "store_id"_L1);
    e.channelName = json::optString(json, "channel_name"_L1);
    e.phoneNumber = json::optString(json, "phone_number"_L1);
    e.email = json::optString(json, "email"_L1);
    e.tag = json::optInt(json, "tag"_L1);
    e.messageIdMp = json::optString(json, "message_id_mp"_L1);
    e.agentId = json::optInt(json, "agent_id"_L1);
    e.groupId = json::optInt(json, "group_id"_L1);
    e.iconMp = json::optString(json, "icon_mp"_L1);
    e.conversationIdShopee = json::optString(json, "conversation_id_shopee"_L1);
    e.agentName = json::optString(json, "agent_name"_L1);
    e.groupName = json::optString(json, "group_name"_L1);
    e.tagBuyer = json::optRecord<TagEntity>(json, "tag_buyer"_L1);
    e.sentiment = json::optString(json, "sentiment"_L1);
    e.sentimentDescription = json::optString(json, "sentiment_description"_L1);
    e.isClosed = json::optBool(json, "is_closed"_L1);
    e.closedBy = json::optString(json, "closed_by"_L1);
    e.closedAt = json::optString(json, "closed_at"_L1);
    return e;
}

QJsonObject BuyerProfileEntity::toJson() const {
    return {
        {"buyer_id"_L1, buyerId},
        {"buyer_name"_L1, json::value(buyerName)},
        {"thumbnail"_L1, json::value(thumbnail)},
        {"channel_id"_L1, json::value(channelId)},
        {"channel_user_id"_L1, json::value(channelUserId)},
        {"store_name"_L1, json::value(storeName)},
        {"store_id"_L1, json::value(storeId)},
        {"channel_name"_L1, json::value(channelName)},
        {"phone_number"_L1, json::value(phoneNumber)},
        {"email"_L1, json::value(email)},
        {"tag"_L1, json::value(tag)},
        {"message_id_mp"_L1, json::value(messageIdMp)},
        {"agent_id"_L1, json::value(agentId)},
        {"group_id"_L1, json::value(groupId)},
        {"icon_mp"_L1, json::value(iconMp)},
        {"conversation_id_shopee"_L1, json::value(conversationIdShopee)},
        {"agent_name"_L1, json::value(agentName)},
        {"group_name"_L1, json::value(groupName)},
        {"tag_buyer"_L1, json::value(tagBuyer)},
        {"sentiment"_L1, json::value(sentiment)},
        {"sentiment_description"_L1, json::value(sentimentDescription)},
        {"is_closed"_L1, json::value(isClosed)},
        {"closed_by"_L1, json::value(closedBy)},
        {"closed_at"_L1, json::value(closedAt)},
    };
}
