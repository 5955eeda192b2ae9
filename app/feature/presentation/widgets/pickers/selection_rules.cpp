/*
 * Pure functions over lists of entry maps and over colours: they take values, return new ones and
 * keep no state. Entries are compared as whole maps where a choice is looked up, and by the text
 * of their "value" field where only a value is known. The colour rules share one conversion and
 * one luminance, and the keyed rules change two parallel lists together.
 */
#include "pickers/selection_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace selection_rules {

namespace {

// Undoes the sRGB gamma of a channel from 0 to 1, since luminance weights hold for linear light
// only: 0.5 becomes about 0.21.
double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Gives no colour for an absent, null or unconvertible value, so each caller decides what a
// missing colour means.
std::optional<QColor> colourOf(const QVariant& colour) {
    if (!colour.isValid() || colour.isNull())
        return std::nullopt;
    const QColor value = colour.value<QColor>();
    if (!value.isValid())
        return std::nullopt;
    return value;
}

} // namespace

QVariantList toggled(QVariantList selection, const QVariantMap& entry) {
    const qsizetype at = selection.indexOf(QVariant(entry));
    if (at >= 0)
        selection.removeAt(at);
    else
        selection.append(entry);
    return selection;
}

QVariantList withoutValue(QVariantList selection, const QString& value) {
    selection.removeIf([&](const QVariant& chosen) {
        return chosen.toMap().value(QStringLiteral("value")).toString() == value;
    });
    return selection;
}

// Each item takes out all its copies before the next item is looked at, and what is left goes to
// the end. For items A, B, C the selection C, A, X, A becomes A, A, C, X.
QVariantList inItemOrder(const QVariantList& selection, const QVariantList& items) {
    QVariantList ordered;
    QVariantList rest = selection;
    for (const QVariant& item : items) {
        for (qsizetype at = rest.indexOf(item); at >= 0; at = rest.indexOf(item)) {
            ordered.append(item);
            rest.removeAt(at);
        }
    }
    return ordered + rest;
}

bool coversAll(const QVariantList& selection, const QVariantList& items) {
    // all_of is true for an empty range, so without this check an empty item list would count as
    // fully chosen.
    if (items.isEmpty())
        return false;
    return std::all_of(items.begin(), items.end(),
                       [&](const QVariant& item) { return selection.contains(item); });
}

// Keeps one text per entry, in order; an entry without a value gives an empty text.
QStringList valuesOf(const QVariantList& selection) {
    QStringList values;
    for (const QVariant& chosen : selection)
        values.append(chosen.toMap().value(QStringLiteral("value")).toString());
    return values;
}

QVariantList matching(const QVariantList& items, const QString& search) {
    const QString needle = search.toLower();
    QVariantList rows;
    for (const QVariant& item : items)
        if (item.toMap().value(QStringLiteral("label")).toString().toLower().contains(needle))
            rows.append(item);
    return rows;
}

QVariantList itemsWithValues(const QVariantList& items, const QStringList& values) {
    QVariantList chosen;
    for (const QVariant& item : items)
        if (values.contains(item.toMap().value(QStringLiteral("value")).toString()))
            chosen.append(item);
    return chosen;
}

// The check runs against the growing list, so a repeat within `more` is added only once. Copies
// already in the selection stay.
QVariantList merged(QVariantList selection, const QVariantList& more) {
    for (const QVariant& entry : more)
        if (!selection.contains(entry))
            selection.append(entry);
    return selection;
}

// The weights add up to 1, with green counting most: pure yellow gives 0.2126 + 0.7152 = 0.9278,
// pure blue only 0.0722. Colours given in another model are turned into RGB first; alpha has no
// part in it.
double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

bool wantsDarkText(const QVariant& colour) {
    const auto value = colourOf(colour);
    // A missing colour answers false here but true in wantsRing(), so a chip without a colour gets
    // white text and a ring.
    return value && relativeLuminance(*value) >= 0.5;
}

bool wantsRing(const QVariant& colour) {
    const auto value = colourOf(colour);
    return !value || relativeLuminance(*value) >= 0.5;
}

// A key that is already there is removed by position, so the `entry` passed with it is ignored and
// need not equal the stored one.
KeyedSelection toggledKey(KeyedSelection selection, const QVariant& key, const QVariant& entry) {
    const qsizetype at = selection.keys.indexOf(key);
    if (at < 0) {
        selection.keys.append(key);
        selection.entries.append(entry);
        return selection;
    }
    return withoutPosition(std::move(selection), int(at));
}

KeyedSelection withoutPosition(KeyedSelection selection, int position) {
    // Checked first because removeAt() needs a valid index; a position outside the keys changes
    // nothing.
    if (position < 0 || position >= selection.keys.size())
        return selection;
    selection.keys.removeAt(position);
    // The entries may be shorter than the keys in the given selection, so their length is checked
    // on its own.
    if (position < selection.entries.size())
        selection.entries.removeAt(position);
    return selection;
}

} // namespace selection_rules
