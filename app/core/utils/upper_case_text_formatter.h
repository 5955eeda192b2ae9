#pragma once

#include "core/utils/text_editing_value.h"

// Input formatting for fields whose value is upper case (tag codes, shortcut codes): the text
// is shown in capitals as it is typed.
class UpperCaseTextFormatter {
public:
    // The new value with its text in upper case. A letter whose capital is longer ("ß" gives
    // "SS") moves the positions after it, so the cursor stays behind the same letter.
    static TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                             const TextEditingValue& newValue);
};
