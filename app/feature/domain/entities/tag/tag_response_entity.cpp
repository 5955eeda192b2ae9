/*
 * Converts the result of saving a buyer's details to and from JSON, with one constant table behind
 * reading, writing and fields().
 */
#include "feature/domain/entities/tag/tag_response_entity.h"

#include "core/abstract/record_form.h"

namespace {

// tagBuyer is a nested TagEntity, which has its own table and keys; the group and agent are flat
// id and name pairs at this level.
constexpr record_form::Description describedFields{
    RECORD_FIELD(TagResponseEntity, tagBuyer, "tag_buyer"),
    RECORD_FIELD(TagResponseEntity, groupId, "group_id"),
    RECORD_FIELD(TagResponseEntity, groupName, "group_name"),
    RECORD_FIELD(TagResponseEntity, agentId, "agent_id"),
    RECORD_FIELD(TagResponseEntity, agentName, "agent_name"),
};

} // namespace

std::span<const RecordField<TagResponseEntity>> TagResponseEntity::fields() {
    return describedFields.table;
}

TagResponseEntity TagResponseEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject TagResponseEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap TagResponseEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
