#include "feature/domain/entities/chat_assistant/custom_instruction_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

CustomInstructionEntity CustomInstructionEntity::fromJson(const QJsonObject& json) {
    return {json::requireString(json, "name"_L1), json::requireString(json, "description"_L1)};
}

QJsonObject CustomInstructionEntity::toJson() const {
    return {{"name"_L1, name}, {"description"_L1, description}};
}
