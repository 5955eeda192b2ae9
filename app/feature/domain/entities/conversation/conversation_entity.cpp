#include "feature/domain/entities/conversation/conversation_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/copy_changes.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/store/channel_icon_asset.h"

#include <QRandomGenerator>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using copy_changes::take;

ConversationEntity ConversationEntity::fromJson(const QJsonObject& json) {
    ConversationEntity e;
    e.buyerId = json::requireInt(json, "buyer_id"_L1);
    e.buyerName = json::optString(json, "buyer_name"_L1);
    e.thumbnail = json::optString(json, "thumbnail"_L1);
    e.storeName = json::optString(json, "store_name"_L1);
    e.channelId = json::optInt(json, "channel_id"_L1);
    e.channelName = json::optString(json, "channel_name"_L1);
    e.lastMessage = json::optString(json, "last_message"_L1);
    e.sendDate = json::optString(json, "send_date"_L1);
    e.tag = json::optInt(json, "tag"_L1);
    e.channelThumb = json::optString(json, "channel_thumb"_L1);
    e.agentId = json::optInt(json, "agent_id"_L1);
    e.agentName = json::optString(json, "agent_name"_L1);
    e.groupId = json::optInt(json, "group_id"_L1);
    e.groupName = json::optString(json, "group_name"_L1);
    e.unreadMessageCount = json::optInt(json, "unread_message_count"_L1);
    e.attachmentType = json::optInt(json, "attachment_type"_L1);
    e.iconMp = json::optString(json, "icon_mp"_L1);
    e.storeId = json::optInt(json, "store_id"_L1);
    e.isDelivered = json::optBool(json, "is_delivered"_L1);
    e.isOpposite = json::optBool(json, "is_opposite"_L1);
    e.isUnReply = json::optBool(json, "is_unreply"_L1);
    e.isAutoReply = json::optBool(json, "is_auto_reply"_L1);
    e.tagBuyer = json::optRecord<TagEntity>(json, "tag_buyer"_L1);
    e.sentiment = json::optString(json, "sentiment"_L1);
    e.sentimentDescription = json::optString(json, "sentiment_description"_L1);
    e.isClosed = json::optBool(json, "is_closed"_L1);
    e.closedBy = json::optString(json, "closed_by"_L1);
    e.closedAt = json::optString(json, "closed_at"_L1);
    e.needHumanIntervention = json::optBool(json, "need_human_intervention"_L1);
    e.isAiReply = json::optBool(json, "is_ai_reply"_L1);
    e.isNeedUpdate = json::optBool(json, "isNeedUpdate"_L1);
    if (auto color = json::optInt(json, "profileColor"_L1))
        e.profileColor = *color;
    return e;
}

QJsonObject ConversationEntity::toJson() const {
    return {
        {"buyer_id"_L1, buyerId},
        {"buyer_name"_L1, json::value(buyerName)},
        {"thumbnail"_L1, json::value(thumbnail)},
        {"store_name"_L1, json::value(storeName)},
        {"channel_id"_L1, json::value(channelId)},
        {"channel_name"_L1, json::value(channelName)},
        {"last_message"_L1, json::value(lastMessage)},
        {"send_date"_L1, json::value(sendDate)},
        {"tag"_L1, json::value(tag)},
        {"channel_thumb"_L1, json::value(channelThumb)},
        {"agent_id"_L1, json::value(agentId)},
        {"agent_name"_L1, json::value(agentName)},
        {"group_id"_L1, json::value(groupId)},
        {"group_name"_L1, json::value(groupName)},
        {"unread_message_count"_L1, json::value(unreadMessageCount)},
        {"attachment_type"_L1, json::value(attachmentType)},
        {"icon_mp"_L1, json::value(iconMp)},
        {"store_id"_L1, json::value(storeId)},
        {"is_delivered"_L1, json::value(isDelivered)},
        {"is_opposite"_L1, json::value(isOpposite)},
        {"is_unreply"_L1, json::value(isUnReply)},
        {"is_auto_reply"_L1, json::value(isAutoReply)},
        {"tag_buyer"_L1, json::value(tagBuyer)},
        {"sentiment"_L1, json::value(sentiment)},
        {"sentiment_description"_L1, json::value(sentimentDescription)},
        {"is_closed"_L1, json::value(isClosed)},
        {"closed_by"_L1, json::value(closedBy)},
        {"closed_at"_L1, json::value(closedAt)},
        {"need_human_intervention"_L1, json::value(needHumanIntervention)},
        {"is_ai_reply"_L1, json::value(isAiReply)},
        {"isNeedUpdate"_L1, json::value(isNeedUpdate)},
        {"profileColor"_L1, profileColor},
    };
}

ConversationEntity ConversationEntity::copyWith(const Changes& c) const {
    ConversationEntity out = *this;
    take(out.agentId, c.agentId);
    take(out.agentName, c.agentName);
    take(out.attachmentType, c.attachmentType);
    take(out.buyerName, c.buyerName);
    take(out.channelId, c.channelId);
    take(out.channelName, c.channelName);
    take(out.closedAt, c.closedAt);
    take(out.closedBy, c.closedBy);
    take(out.groupId, c.groupId);
    take(out.groupName, c.groupName);
    take(out.iconMp, c.iconMp);
    take(out.isClosed, c.isClosed);
    take(out.isDelivered, c.isDelivered);
    take(out.isNeedUpdate, c.isNeedUpdate);
    take(out.isOpposite, c.isOpposite);
    take(out.isUnReply, c.isUnReply);
    take(out.lastMessage, c.lastMessage);
    take(out.needHumanIntervention, c.needHumanIntervention);
    if (c.profileColor)
        out.profileColor = *c.profileColor;
    take(out.sendDate, c.sendDate);
    take(out.sentiment, c.sentiment);
    take(out.sentimentDescription, c.sentimentDescription);
    take(out.storeId, c.storeId);
    take(out.storeName, c.storeName);
    take(out.tag, c.tag);
    take(out.tagBuyer, c.tagBuyer);
    take(out.thumbnail, c.thumbnail);
    take(out.unreadMessageCount, c.unreadMessageCount);
    if (c.nullableAgent) {
        out.agentId.reset();
        out.agentName.reset();
    }
    if (c.nullableGroup) {
        out.groupId.reset();
        out.groupName.reset();
    }
    if (c.nullableTag)
        out.tagBuyer.reset();
    if (c.nullableUnreadMessageCount)
        out.unreadMessageCount.reset();
    if (c.nullableClosedBy)
        out.closedBy.reset();
    if (c.nullableClosedAt)
        out.closedAt.reset();
    return out;
}

ConversationEntity
ConversationEntity::copyWithFromBuyerProfile(const BuyerProfileEntity& profile) const {
    Changes c;
    c.buyerName = profile.buyerName;
    c.thumbnail = profile.thumbnail;
    c.channelId = profile.channelId;
    c.storeName = profile.storeName;
    c.storeId = profile.storeId;
    c.channelName = profile.channelName;
    c.tag = profile.tag;
    c.agentId = profile.agentId;
    c.groupId = profile.groupId;
    c.iconMp = profile.iconMp;
    c.agentName = profile.agentName;
    c.groupName = profile.groupName;
    c.tagBuyer = profile.tagBuyer;
    c.sentiment = profile.sentiment;
    c.sentimentDescription = profile.sentimentDescription;
    c.isClosed = profile.isClosed;
    c.closedBy = profile.closedBy;
    c.closedAt = profile.closedAt;
    c.nullableTag = !profile.tag.has_value();
    c.nullableAgent = !profile.agentId.has_value();
    c.nullableGroup = !profile.groupId.has_value();
    c.nullableClosedBy = !profile.closedBy.has_value();
    c.nullableClosedAt = !profile.closedAt.has_value();
    return copyWith(c);
}

QString ConversationEntity::getIconAssetChannel() const {
    return channelIconAsset(channelId).value_or(QString());
}

QColor ConversationEntity::getProfileColor() const {
    return QColor::fromRgba(static_cast<QRgb>(static_cast<quint64>(profileColor) & 0xFFFFFFFFu));
}

qint64 ConversationEntity::randomProfileColor() {
    const double r = QRandomGenerator::global()->generateDouble();
    return static_cast<qint64>(std::trunc(r * 16777215.0)) | 0x80000000LL;
}
