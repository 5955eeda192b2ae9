#pragma once

#include <QString>

// Where a chosen emoji goes in a text field's text.
namespace EmojiInsertion {

struct Result {
    QString text;
    // The cursor right after the emoji.
    int cursor = 0;
};

// The emoji replaces the selection [start, end) (an empty one is the cursor). A field that
// never had a cursor gets the emoji at the end. Positions outside the text are clamped.
Result insert(const QString& text, int start, int end, bool hasCursor, const QString& emoji);

} // namespace EmojiInsertion
