/*
 * Holds the two texts of an editable chart row and tells listeners when one really changes.
 */
#include "feature/domain/entities/chat_assistant/chart_field_entity.h"

ChartFieldEntity::ChartFieldEntity(const ChartEntity& initial, QObject* parent)
    : QObject(parent)
    , m_name(initial.name)
    , m_description(initial.description) {}

// Setting the same text again emits nothing, which keeps two-way bindings from looping.
void ChartFieldEntity::setName(const QString& name) {
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void ChartFieldEntity::setDescription(const QString& description) {
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

// Filled by position, so the order must match the members of the chart record.
ChartEntity ChartFieldEntity::toEntity() const {
    return {m_name, m_description};
}
