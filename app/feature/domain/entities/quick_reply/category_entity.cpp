#include "feature/domain/entities/quick_reply/category_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

CategoryEntity CategoryEntity::fromJson(const QJsonObject& json) {
    CategoryEntity e;
    e.categoryId = json::requireInt(json, "category_id"_L1);
    e.categoryName = json::requireString(json, "category_name"_L1);
    e.isActive = json::requireBool(json, "is_active"_L1);
    return e;
}

QList<CategoryEntity> CategoryEntity::toList(const QJsonValue& list) {
    return record_json::toList<CategoryEntity>(list, "data"_L1);
}

QJsonObject CategoryEntity::toJson() const {
    return {
        {"category_id"_L1, categoryId},
        {"category_name"_L1, categoryName},
        {"is_active"_L1, isActive},
    };
}
