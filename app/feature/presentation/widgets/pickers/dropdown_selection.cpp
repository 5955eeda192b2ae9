/*
 * Holds the chosen entries of a dropdown and leaves the list work to selection_rules. Each change
 * computes a new list and passes it to setEntries(), which applies the item order and signals. The
 * adopted flag separates the initial fill from later changes: once it is set, adopt() and the two
 * methods that end in it do nothing.
 */
#include "pickers/dropdown_selection.h"

#include "pickers/selection_rules.h"

DropdownSelection::DropdownSelection(QObject* parent)
    : QObject(parent) {}

void DropdownSelection::setItems(const QVariantList& items) {
    if (items == m_items)
        return;
    m_items = items;
    emit itemsChanged();
    // coversAllItems depends on the items too but notifies through entriesChanged, so its bindings
    // need this signal even though the entries are the same.
    emit entriesChanged();
}

QStringList DropdownSelection::values() const {
    return selection_rules::valuesOf(m_entries);
}

QVariantList DropdownSelection::numbers() const {
    QVariantList numbers;
    for (const QString& value : values())
        numbers.append(value.toInt());
    return numbers;
}

// Goes through text because the items are matched by their value text: 3 looks for the item with
// value "3".
void DropdownSelection::adoptNumbers(const QVariantList& numbers) {
    QStringList values;
    for (const QVariant& number : numbers)
        values.append(QString::number(number.toInt()));
    adoptValues(values);
}

bool DropdownSelection::coversAllItems() const {
    return selection_rules::coversAll(m_entries, m_items);
}

void DropdownSelection::adopt(const QVariantList& initial) {
    if (m_adopted)
        return;
    m_adopted = true;
    setEntries(initial);
}

// The items must be set first: with none, nothing matches, yet the empty result still counts as
// the initial selection and later calls are ignored.
void DropdownSelection::adoptValues(const QStringList& values) {
    adopt(selection_rules::itemsWithValues(m_items, values));
}

void DropdownSelection::merge(const QVariantList& entries) {
    // Marks the selection as filled, so initial entries that come afterwards cannot overwrite the
    // merged ones.
    m_adopted = true;
    setEntries(selection_rules::merged(m_entries, entries));
}

void DropdownSelection::replace(const QVariantList& entries) {
    m_adopted = true;
    setEntries(entries);
}

QVariantList DropdownSelection::matching(const QVariantList& items, const QString& search) const {
    return selection_rules::matching(items, search);
}

void DropdownSelection::toggle(const QVariantMap& entry) {
    m_adopted = true;
    setEntries(selection_rules::toggled(m_entries, entry));
}

void DropdownSelection::removeValue(const QString& value) {
    setEntries(selection_rules::withoutValue(m_entries, value));
}

bool DropdownSelection::contains(const QVariantMap& entry) const {
    // Compares the whole map, so an entry with the same value but another label is not found.
    return m_entries.contains(QVariant(entry));
}

// Signals even when the list comes out equal to the old one. The item order is applied here, to
// the list being set.
void DropdownSelection::setEntries(QVariantList entries) {
    if (m_keepItemOrder)
        entries = selection_rules::inItemOrder(entries, m_items);
    m_entries = std::move(entries);
    emit entriesChanged();
}
