#pragma once

#include <QString>

// The state of a text field while the user edits it: the text, the selection (base and extent,
// equal for a plain cursor) and the range an input method is still composing (-1 for none).
struct TextEditingValue {
    QString text;
    qsizetype selectionBase = -1;
    qsizetype selectionExtent = -1;
    qsizetype composingStart = -1;
    qsizetype composingEnd = -1;

    bool operator==(const TextEditingValue&) const = default;
};
