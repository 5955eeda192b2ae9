/*
 * Converts between a tag and the map QML works with, in both directions, and writes a picked
 * colour as text. The chip's look is taken from tag_options, so it matches the tag's dropdown
 * option.
 */
#include "cubits/tags/tag_rows.h"

#include "cubits/tags_buyer/tag_options.h"

using namespace Qt::Literals::StringLiterals;

namespace tag_rows {

bool isPriority(const std::optional<qint64>& tagId) {
    return tagId && *tagId >= 1 && *tagId <= 3;
}

QVariantMap rowOf(const TagEntity& tag) {
    const DropdownItemEntity option = tag_options::option(tag);
    QVariantMap row = tag.toVariantMap();
    row.insert(u"chip"_s, option.leadingVisual.toMap().value(u"chip"_s));
    row.insert(u"chipColour"_s, option.colour.value_or(QColor()));
    row.insert(u"priority"_s, isPriority(tag.tagId));
    return row;
}

TagEntity tagOf(const QVariantMap& row) {
    const auto text = [&row](const QString& key) -> std::optional<QString> {
        const QVariant value = row.value(key);
        return value.isNull() || !value.isValid() ? std::nullopt
                                                  : std::optional<QString>(value.toString());
    };
    TagEntity tag;
    bool ok = false;
    const qint64 id = row.value(u"tagId"_s).toLongLong(&ok);
    // A null variant may still convert to 0, so both checks are needed to leave a missing id
    // unset.
    if (ok && !row.value(u"tagId"_s).isNull())
        tag.tagId = id;
    tag.tagName = text(u"tagName"_s);
    tag.tagCode = text(u"tagCode"_s);
    tag.tagColor = text(u"tagColor"_s);
    return tag;
}

// The number is alpha first, AARRGGBB. Padding to eight digits restores leading zeros before the
// alpha is cut: 80FF becomes 000080FF and then 0080FF.
QString colourText(const QColor& colour) {
    return QString::number(colour.rgba(), 16).toUpper().rightJustified(8, u'0').mid(2);
}

} // namespace tag_rows
