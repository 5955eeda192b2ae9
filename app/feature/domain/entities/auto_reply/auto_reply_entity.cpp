#include "feature/domain/entities/auto_reply/auto_reply_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

AutoReplyEntity AutoReplyEntity::fromJson(const QJsonObject& json) {
    AutoReplyEntity e;
    e.autoReplyId = json::requireInt(json, "auto_reply_id"_L1);
    e.channelId = json::requireInt(json, "channel_id"_L1);
    e.storeId = json::requireInt(json, "store_id"_L1);
    e.storeName = json::optString(json, "store_name"_L1);
    e.maxResponseTime = json::optInt(json, "max_response_time"_L1);
    e.frequencyPeriod = json::optInt(json, "frequency_period"_L1);
    e.content = json::requireString(json, "content"_L1);
    e.image = json::optString(json, "image"_L1);
    e.shareTo = json::optString(json, "share_to"_L1);
    e.groupId = json::optInt(json, "group_id"_L1);
    e.agentId = json::optInt(json, "agent_id"_L1);
    e.typeReply = json::requireString(json, "type_reply"_L1);
    e.createdAt = json::optString(json, "created_at"_L1);
    e.createdBy = json::optString(json, "created_by"_L1);
    e.updatedAt = json::optString(json, "updated_at"_L1);
    e.updatedBy = json::optString(json, "updated_by"_L1);
    e.isActive = json::requireBool(json, "is_active"_L1);
    e.isSelected = json::optBool(json, "isSelected"_L1).value_or(false);
    return e;
}

QList<AutoReplyEntity> AutoReplyEntity::toList(const QJsonValue& list) {
    return record_json::toList<AutoReplyEntity>(list, "data"_L1);
}

QJsonObject AutoReplyEntity::toJson() const {
    return {
        {"auto_reply_id"_L1, autoReplyId},
        {"channel_id"_L1, channelId},
        {"store_id"_L1, storeId},
        {"store_name"_L1, json::value(storeName)},
        {"max_response_time"_L1, json::value(maxResponseTime)},
        {"frequency_period"_L1, json::value(frequencyPeriod)},
        {"content"_L1, content},
        {"image"_L1, json::value(image)},
        {"share_to"_L1, json::value(shareTo)},
        {"group_id"_L1, json::value(groupId)},
        {"agent_id"_L1, json::value(agentId)},
        {"type_reply"_L1, typeReply},
        {"created_at"_L1, json::value(createdAt)},
        {"created_by"_L1, json::value(createdBy)},
        {"updated_at"_L1, json::value(updatedAt)},
        {"updated_by"_L1, json::value(updatedBy)},
        {"is_active"_L1, isActive},
        {"isSelected"_L1, isSelected},
    };
}

AutoReplyEntity AutoReplyEntity::copyWith(std::optional<bool> active,
                                          std::optional<bool> selected) const {
    AutoReplyEntity copy = *this;
    if (active)
        copy.isActive = *active;
    if (selected)
        copy.isSelected = *selected;
    return copy;
}
