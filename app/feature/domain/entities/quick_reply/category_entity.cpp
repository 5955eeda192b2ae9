/*
 * Maps quick-reply categories between JSON and CategoryEntity, singly or as a list. One table of
 * members and keys drives both reading and writing, so the two cannot drift apart.
 */
#include "feature/domain/entities/quick_reply/category_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Each field is Required, in line with members that are plain values and could not show that a key
// was absent.
constexpr record_form::Description describedFields{
    RECORD_FIELD(CategoryEntity, categoryId, "category_id", Required),
    RECORD_FIELD(CategoryEntity, categoryName, "category_name", Required),
    RECORD_FIELD(CategoryEntity, isActive, "is_active", Required),
};

} // namespace

// The span points into a table with static storage and outlives the call.
std::span<const RecordField<CategoryEntity>> CategoryEntity::fields() {
    return describedFields.table;
}

CategoryEntity CategoryEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<CategoryEntity> CategoryEntity::toList(const QJsonValue& list) {
    return record_json::toList<CategoryEntity>(list, "data"_L1);
}

QJsonObject CategoryEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap CategoryEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
