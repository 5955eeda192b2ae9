#pragma once

#include <QColor>
#include <QList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The rules of the kit's many-of-many pickers, on plain values so that QML and tests share them.
// An entry is a map with "value", "label", optional "colour" and "leadingVisual"; two entries
// are the same choice when every field is equal.
namespace selection_rules {

// A chosen entry is taken out (its first copy), another one is appended.
QVariantList toggled(QVariantList selection, const QVariantMap& entry);
// Every chosen entry with this value text goes, not only the first.
QVariantList withoutValue(QVariantList selection, const QString& value);
// The selection in the order of `items`; entries that are not among the items keep their order
// after them.
QVariantList inItemOrder(const QVariantList& selection, const QVariantList& items);
// Every item is chosen (and there is at least one item).
bool coversAll(const QVariantList& selection, const QVariantList& items);
QStringList valuesOf(const QVariantList& selection);
// The items whose label, lower-cased, holds the search text, lower-cased; all for no text.
QVariantList matching(const QVariantList& items, const QString& search);
// The items whose value is one of `values`, in item order; values without an item drop.
QVariantList itemsWithValues(const QVariantList& items, const QStringList& values);
// `selection` followed by the entries of `more` it does not hold yet.
QVariantList merged(QVariantList selection, const QVariantList& more);

// Relative luminance as the sRGB definition has it (0 black to 1 white).
double relativeLuminance(const QColor& colour);
// Black text on a colour of luminance 0.5 or more; white on darker ones and on no colour.
bool wantsDarkText(const QVariant& colour);
// The remove button's orange ring, left out only on a dark colour.
bool wantsRing(const QVariant& colour);

// In-place lists: keys and their entries move in step. Taking a key back removes its first
// copy and the entry at the same position, so the two lists never drift apart.
struct KeyedSelection {
    QVariantList keys;
    QVariantList entries;
};
KeyedSelection toggledKey(KeyedSelection selection, const QVariant& key, const QVariant& entry);
KeyedSelection withoutPosition(KeyedSelection selection, int position);

} // namespace selection_rules
