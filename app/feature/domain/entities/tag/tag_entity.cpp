#include "feature/domain/entities/tag/tag_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

TagEntity TagEntity::fromJson(const QJsonObject& json) {
    TagEntity e;
    e.tagId = json::optInt(json, "tag_id"_L1);
    e.tagName = json::optString(json, "tag_name"_L1);
    e.tagCode = json::optString(json, "tag_code"_L1);
    e.tagColor = json::optString(json, "tag_color"_L1);
    return e;
}

QList<TagEntity> TagEntity::toList(const QJsonValue& list) {
    return record_json::toList<TagEntity>(list, "data"_L1);
}

QJsonObject TagEntity::toJson() const {
    return {
        {"tag_id"_L1, json::value(tagId)},
        {"tag_name"_L1, json::value(tagName)},
        {"tag_code"_L1, json::value(tagCode)},
        {"tag_color"_L1, json::value(tagColor)},
    };
}
