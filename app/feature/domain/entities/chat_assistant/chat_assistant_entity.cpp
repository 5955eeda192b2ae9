#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

ChatAssistantEntity ChatAssistantEntity::fromJson(const QJsonObject& json) {
    ChatAssistantEntity e;
    e.id = json::requireInt(json, "id"_L1);
    e.title = json::optString(json, "title"_L1);
    e.createdAt = json::optString(json, "created_at"_L1);
    e.createdBy = json::optString(json, "created_by"_L1);
    e.updatedAt = json::optString(json, "updated_at"_L1);
    e.updatedBy = json::optString(json, "updated_by"_L1);
    e.stores = json::optRecordList<ChannelStoreEntity>(json, "stores"_L1);
    e.modeAutoReply = json::optBool(json, "mode_auto_reply"_L1);
    e.modeAssistOnly = json::optBool(json, "mode_assist_only"_L1);
    e.isSelected = json::optBool(json, "isSelected"_L1).value_or(false);
    return e;
}

QList<ChatAssistantEntity> ChatAssistantEntity::toList(const QJsonValue& list) {
    return record_json::toList<ChatAssistantEntity>(list, "data"_L1);
}

QJsonObject ChatAssistantEntity::toJson() const {
    return {
        {"id"_L1, id},
        {"title"_L1, json::value(title)},
        {"created_at"_L1, json::value(createdAt)},
        {"created_by"_L1, json::value(createdBy)},
        {"updated_at"_L1, json::value(updatedAt)},
        {"updated_by"_L1, json::value(updatedBy)},
        {"stores"_L1, record_json::recordArray(stores)},
        {"mode_auto_reply"_L1, json::value(modeAutoReply)},
        {"mode_assist_only"_L1, json::value(modeAssistOnly)},
        {"isSelected"_L1, isSelected},
    };
}

ChatAssistantEntity ChatAssistantEntity::copyWith(std::optional<bool> selected) const {
    ChatAssistantEntity copy = *this;
    if (selected)
        copy.isSelected = *selected;
    return copy;
}
