#include "feature/domain/entities/quick_reply/shortcut_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

ShortcutEntity ShortcutEntity::fromJson(const QJsonObject& json) {
    ShortcutEntity e;
    e.frId = json::requireInt(json, "fr_id"_L1);
    e.templateName = json::requireString(json, "template_name"_L1);
    e.categoryId = json::requireInt(json, "category_id"_L1);
    e.categoryName = json::requireString(json, "category_name"_L1);
    e.content = json::requireString(json, "content"_L1);
    e.shortcutCode = json::requireString(json, "shortcut_code"_L1);
    e.images = json::optString(json, "images"_L1);
    return e;
}

QList<ShortcutEntity> ShortcutEntity::toList(const QJsonValue& list) {
    return record_json::toList<ShortcutEntity>(list, "data"_L1);
}

QJsonObject ShortcutEntity::toJson() const {
    return {
        {"fr_id"_L1, frId},
        {"template_name"_L1, templateName},
        {"category_id"_L1, categoryId},
        {"category_name"_L1, categoryName},
        {"content"_L1, content},
        {"shortcut_code"_L1, shortcutCode},
        {"images"_L1, json::value(images)},
    };
}
