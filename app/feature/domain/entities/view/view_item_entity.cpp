#include "feature/domain/entities/view/view_item_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

ViewItemEntity ViewItemEntity::fromJson(const QJsonObject& json) {
    ViewItemEntity e;
    e.viewId = json::optInt(json, "view_id"_L1);
    e.viewName = json::optString(json, "view_name"_L1);
    e.shareToOther = json::optBool(json, "share_to_other"_L1);
    e.messageResolved = json::optBool(json, "message_resolved"_L1);
    e.messageOpened = json::optBool(json, "message_opened"_L1);
    e.groupId = json::optInt(json, "group_id"_L1);
    e.agentId = json::optInt(json, "agent_id"_L1);
    e.totalChat = json::optInt(json, "total_chat"_L1);
    e.shareTo = json::optString(json, "share_to"_L1);
    return e;
}

QList<ViewItemEntity> ViewItemEntity::toList(const QJsonValue& list) {
    return record_json::toList<ViewItemEntity>(list, "data"_L1);
}

QJsonObject ViewItemEntity::toJson() const {
    QJsonObject out = toCreateViewJson();
    out.insert("view_id"_L1, json::value(viewId));
    out.insert("total_chat"_L1, json::value(totalChat));
    return out;
}

QJsonObject ViewItemEntity::toCreateViewJson() const {
    return {
        {"view_name"_L1, json::value(viewName)},
        {"share_to_other"_L1, json::value(shareToOther)},
        {"message_resolved"_L1, json::value(messageResolved)},
        {"message_opened"_L1, json::value(messageOpened)},
        {"group_id"_L1, json::value(groupId)},
        {"agent_id"_L1, json::value(agentId)},
        {"share_to"_L1, json::value(shareTo)},
    };
}
