#include "feature/domain/entities/tag/tag_response_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

TagResponseEntity TagResponseEntity::fromJson(const QJsonObject& json) {
    TagResponseEntity e;
    e.tagBuyer = json::optRecord<TagEntity>(json, "tag_buyer"_L1);
    e.groupId = json::optInt(json, "group_id"_L1);
    e.groupName = json::optString(json, "group_name"_L1);
    e.agentId = json::optInt(json, "agent_id"_L1);
    e.agentName = json::optString(json, "agent_name"_L1);
    return e;
}

QJsonObject TagResponseEntity::toJson() const {
    return {
        {"tag_buyer"_L1, json::value(tagBuyer)},   {"group_id"_L1, json::value(groupId)},
        {"group_name"_L1, json::value(groupName)}, {"agent_id"_L1, json::value(agentId)},
        {"agent_name"_L1, json::value(agentName)},
    };
}
