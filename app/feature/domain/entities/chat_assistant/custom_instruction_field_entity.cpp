/*
 * Backs an editable instruction row: it starts from a record, announces real changes of its texts
 * and gives back a record on request.
 */
#include "feature/domain/entities/chat_assistant/custom_instruction_field_entity.h"

CustomInstructionFieldEntity::CustomInstructionFieldEntity(const CustomInstructionEntity& initial,
                                                           QObject* parent)
    : QObject(parent)
    , m_name(initial.name)
    , m_description(initial.description) {}

// An unchanged text returns early, so listeners hear only of real changes.
void CustomInstructionFieldEntity::setName(const QString& name) {
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void CustomInstructionFieldEntity::setDescription(const QString& description) {
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

// A snapshot by position; later edits of the row do not reach it.
CustomInstructionEntity CustomInstructionFieldEntity::toEntity() const {
    return {m_name, m_description};
}
