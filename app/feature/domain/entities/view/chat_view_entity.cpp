#include "feature/domain/entities/view/chat_view_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

ChatViewEntity ChatViewEntity::fromJson(const QJsonObject& json) {
    ChatViewEntity e;
    e.totalChat = json::optInt(json, "total_chat"_L1);
    e.assignToMe = json::optInt(json, "assign_to_me"_L1);
    e.totalChatResolved = json::optInt(json, "total_chat_resolved"_L1);
    e.allAssigned = json::optInt(json, "all_assigned"_L1);
    e.unassigned = json::optInt(json, "unassigned"_L1);
    return e;
}
