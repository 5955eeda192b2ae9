#pragma once

#include "feature/domain/entities/tag/tag_entity.h"

#include <QColor>
#include <QString>
#include <QVariantMap>
#include <optional>

// One tag as the tag list and form read it, and the form's text rules.
namespace tag_rows {

// Tags 1, 2 and 3 are the account's fixed priorities: shown with their own chips, never
// edited or deleted.
bool isPriority(const std::optional<qint64>& tagId);
// The tag's fields (null when absent) plus "chip" and "chipColour" as the chip shows them and
// "priority".
QVariantMap rowOf(const TagEntity& tag);
// The tag of a row (or of a tag's own map).
TagEntity tagOf(const QVariantMap& row);
// Six upper-case hexadecimal digits RRGGBB, without "#".
QString colourText(const QColor& colour);

} // namespace tag_rows
