/*
 * Keeps two parallel lists, where position i of the entries belongs to position i of the keys.
 * Toggles and removals pass both lists to selection_rules and store both results before changed()
 * is emitted, so a listener never sees one list ahead of the other.
 */
#include "pickers/key_selection.h"

#include "pickers/selection_rules.h"

KeySelection::KeySelection(QObject* parent)
    : QObject(parent) {}

void KeySelection::adopt(const QVariantList& initial) {
    if (m_adopted)
        return;
    m_adopted = true;
    for (const QVariant& pair : initial) {
        const QVariantMap map = pair.toMap();
        // Stored as an int, the same type contains() and toggle() search with; a missing or
        // non-numeric key becomes 0.
        m_keys.append(map.value(QStringLiteral("key")).toInt());
        m_entries.append(map.value(QStringLiteral("entry")));
    }
    emit changed();
}

void KeySelection::toggle(int key, const QVariant& entry) {
    m_adopted = true;
    auto next = selection_rules::toggledKey({m_keys, m_entries}, key, entry);
    m_keys = std::move(next.keys);
    m_entries = std::move(next.entries);
    emit changed();
}

// A position outside the keys leaves both lists as they are, but changed() is still emitted.
void KeySelection::removeAt(int position) {
    auto next = selection_rules::withoutPosition({m_keys, m_entries}, position);
    m_keys = std::move(next.keys);
    m_entries = std::move(next.entries);
    emit changed();
}

bool KeySelection::contains(int key) const {
    return m_keys.contains(QVariant(key));
}
