#include "feature/domain/entities/quick_reply/quick_reply_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

QuickReplyEntity QuickReplyEntity::fromJson(const QJsonObject& json) {
    QuickReplyEntity e;
    e.frId = json::requireInt(json, "fr_id"_L1);
    e.templateName = json::requireString(json, "template_name"_L1);
    e.categoryId = json::requireInt(json, "category_id"_L1);
    e.content = json::requireString(json, "content"_L1);
    e.shortcutCode = json::requireString(json, "shortcut_code"_L1);
    e.image = json::optString(json, "image"_L1);
    e.shareTo = json::optString(json, "share_to"_L1);
    e.groupId = json::optInt(json, "group_id"_L1);
    e.createdAt = json::optString(json, "created_at"_L1);
    e.createdBy = json::optString(json, "created_by"_L1);
    e.updatedAt = json::optString(json, "updated_at"_L1);
    e.updatedBy = json::optString(json, "updated_by"_L1);
    return e;
}

QList<QuickReplyEntity> QuickReplyEntity::toList(const QJsonValue& list) {
    return record_json::toList<QuickReplyEntity>(list, "data"_L1);
}

QJsonObject QuickReplyEntity::toJson() const {
    return {
        {"fr_id"_L1, frId},
        {"template_name"_L1, templateName},
        {"category_id"_L1, categoryId},
        {"content"_L1, content},
        {"shortcut_code"_L1, shortcutCode},
        {"image"_L1, json::value(image)},
        {"share_to"_L1, json::value(shareTo)},
        {"group_id"_L1, json::value(groupId)},
        {"created_at"_L1, json::value(createdAt)},
        {"created_by"_L1, json::value(createdBy)},
        {"updated_at"_L1, json::value(updatedAt)},
        {"updated_by"_L1, json::value(updatedBy)},
    };
}
