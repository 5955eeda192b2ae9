/*
 * Converts buyer tags to and from JSON through one constant field table, and lists of them through
 * the common record_json helper.
 */
#include "feature/domain/entities/tag/tag_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// These keys also shape the body sent for CreateTagParam, whose toJson passes through this type.
// Changing one therefore affects saving a tag as well as reading one.
constexpr record_form::Description describedFields{
    RECORD_FIELD(TagEntity, tagId, "tag_id"),
    RECORD_FIELD(TagEntity, tagName, "tag_name"),
    RECORD_FIELD(TagEntity, tagCode, "tag_code"),
    RECORD_FIELD(TagEntity, tagColor, "tag_color"),
};

} // namespace

std::span<const RecordField<TagEntity>> TagEntity::fields() {
    return describedFields.table;
}

TagEntity TagEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<TagEntity> TagEntity::toList(const QJsonValue& list) {
    return record_json::toList<TagEntity>(list, "data"_L1);
}

QJsonObject TagEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap TagEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
