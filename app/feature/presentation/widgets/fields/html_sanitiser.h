#pragma once

#include <QString>

// The form fields' guard against markup: text may carry a few formatting elements with safe
// attributes; anything else (scripts, styles, comments, event handlers, script addresses,
// unknown elements) is taken out by sanitising. A field rejects text whose markup would be
// changed that way. A "<" that opens no element ("1 < 2", "<3") is plain text.
class HtmlSanitiser {
public:
    // The text with every element, attribute and comment that is not allowed removed, and the
    // content of script and style elements with them. Allowed tags stay as written.
    static QString sanitised(const QString& text);
    // The text holds a tag and sanitising would change it.
    static bool rejects(const QString& text);
};
