#include "feature/domain/entities/group/group_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

GroupEntity GroupEntity::fromJson(const QJsonObject& json) {
    GroupEntity e;
    e.userId = json::optInt(json, "user_id"_L1);
    e.groupId = json::requireInt(json, "group_id"_L1);
    e.groupName = json::requireString(json, "group_name"_L1);
    e.description = json::optString(json, "description"_L1);
    e.totalAgent = json::optInt(json, "total_agent"_L1);
    e.groupStores = json::optRecordList<ChannelStoreEntity>(json, "group_stores"_L1);
    e.isSelected = json::optBool(json, "isSelected"_L1).value_or(false);
    return e;
}

QList<GroupEntity> GroupEntity::toList(const QJsonValue& list) {
    return record_json::toList<GroupEntity>(list, "data"_L1);
}

QJsonObject GroupEntity::toJson() const {
    return {
        {"user_id"_L1, json::value(userId)},
        {"group_id"_L1, groupId},
        {"group_name"_L1, groupName},
        {"description"_L1, json::value(description)},
        {"total_agent"_L1, json::value(totalAgent)},
        {"group_stores"_L1, record_json::recordArray(groupStores)},
        {"isSelected"_L1, isSelected},
    };
}

GroupEntity GroupEntity::copyWith(std::optional<bool> selected) const {
    GroupEntity copy = *this;
    if (selected)
        copy.isSelected = *selected;
    return copy;
}
