/*
 * Converts a custom instruction to and from JSON and to a variant map, using the same table for
 * both JSON directions.
 */
#include "feature/domain/entities/chat_assistant/custom_instruction_entity.h"

#include "core/abstract/record_form.h"

namespace {

// Both texts are marked as required. Renaming a key here affects templates as well, since they
// carry lists of these records.
constexpr record_form::Description describedFields{
    RECORD_FIELD(CustomInstructionEntity, name, "name", Required),
    RECORD_FIELD(CustomInstructionEntity, description, "description", Required),
};

} // namespace

std::span<const RecordField<CustomInstructionEntity>> CustomInstructionEntity::fields() {
    return describedFields.table;
}

CustomInstructionEntity CustomInstructionEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject CustomInstructionEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap CustomInstructionEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
