/*
 * Computes the new text and cursor without touching any field.
 */
#include "emoji_insertion.h"

#include <algorithm>

namespace EmojiInsertion {

Result insert(const QString& text, int start, int end, bool hasCursor, const QString& emoji) {
    if (!hasCursor)
        return {text + emoji, int(text.size() + emoji.size())};
    const int size = int(text.size());
    // The ends may come in either order: in "abcd" 3 and 1 select "bc", and a two-unit emoji
    // leaves the cursor at 1 + 2 = 3.
    int from = std::clamp(std::min(start, end), 0, size);
    int to = std::clamp(std::max(start, end), 0, size);
    QString next = text;
    next.replace(from, to - from, emoji);
    return {next, from + int(emoji.size())};
}

} // namespace EmojiInsertion
