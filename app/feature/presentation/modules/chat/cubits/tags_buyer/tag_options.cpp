/*
 * Turns tags into dropdown entries and picks the chosen ones out of them. option() looks a tag up
 * in the fixed priority table first and falls back to the tag's own code and colour; options()
 * maps a whole list through it, and chosen() then matches ids against the values option() wrote.
 */
#include "cubits/tags_buyer/tag_options.h"

#include <QVariantMap>

namespace tag_options {

namespace {

struct Priority {
    qint64 id;
    const char* colour;
    const char* chip;
};

// The chip texts are the priorities' own short names, the same in every language.
constexpr Priority priorities[] = {
    {1, "#DF4D4D", "HIGH"},
    {2, "#DAB63F", "MED"},
    {3, "#519B4C", "LOW"},
};

QColor tagOwnColour(const std::optional<QString>& text) {
    const QColor accent(QStringLiteral("#E47425"));
    if (!text || text->isEmpty())
        return accent;
    // The colour may come with or without its leading '#': "519B4C" and "#519B4C" give the same
    // colour.
    const QColor own(text->startsWith(QLatin1Char('#')) ? *text : QLatin1Char('#') + *text);
    return own.isValid() ? own : accent;
}

QVariantMap chipOf(const QString& text) {
    return {{QStringLiteral("chip"), text}};
}

} // namespace

DropdownItemEntity option(const TagEntity& tag) {
    const QString label = tag.tagName.value_or(QString());
    for (const Priority& priority : priorities) {
        // A tag without an id equals no priority and ends up below with the value "-1".
        if (tag.tagId == priority.id)
            return {QString::number(priority.id), label, QColor(QLatin1String(priority.colour)),
                    chipOf(QLatin1String(priority.chip))};
    }
    return {QString::number(tag.tagId.value_or(-1)), label, tagOwnColour(tag.tagColor),
            chipOf(tag.tagCode.value_or(QString()))};
}

QList<DropdownItemEntity> options(const QList<TagEntity>& tags) {
    QList<DropdownItemEntity> out;
    out.reserve(tags.size());
    for (const TagEntity& tag : tags)
        out.append(option(tag));
    return out;
}

QList<DropdownItemEntity> chosen(const QList<DropdownItemEntity>& options,
                                 const QStringList& chosenIds) {
    QList<DropdownItemEntity> out;
    for (const DropdownItemEntity& entry : options) {
        // The options drive the outer loop, so the ids' own order is lost: options 1, 2, 3 with
        // ids "3", "1" give 1, 3.
        for (const QString& id : chosenIds) {
            if (id == entry.value)
                out.append(entry);
        }
    }
    return out;
}

} // namespace tag_options
