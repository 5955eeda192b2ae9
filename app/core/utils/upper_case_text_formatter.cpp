/*
 * Upper-cases a field's text and, only when that changes its length, recomputes the cursor,
 * selection and composing positions from the old text.
 */
#include "core/utils/upper_case_text_formatter.h"

namespace {

qsizetype positionInUpperCase(const QString& text, qsizetype position) {
    // A position of -1 means none and must stay -1.
    if (position < 0 || position > text.size())
        return position;
    // The capitals before the position give its new place: in "straße", 5 (behind "ß") becomes 6,
    // the length of "STRASS".
    return text.left(position).toUpper().size();
}

} // namespace

TextEditingValue UpperCaseTextFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                          const TextEditingValue& newValue) {
    Q_UNUSED(oldValue);
    TextEditingValue out = newValue;
    out.text = newValue.text.toUpper();
    if (out.text.size() != newValue.text.size()) {
        out.selectionBase = positionInUpperCase(newValue.text, newValue.selectionBase);
        out.selectionExtent = positionInUpperCase(newValue.text, newValue.selectionExtent);
        out.composingStart = positionInUpperCase(newValue.text, newValue.composingStart);
        out.composingEnd = positionInUpperCase(newValue.text, newValue.composingEnd);
    }
    return out;
}
