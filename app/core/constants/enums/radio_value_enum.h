/*
 * A yes or no choice with its names; yes has position 0, so casting to bool would invert it.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class RadioValueEnum { yes, no };

template <>
struct EnumNames<RadioValueEnum> {
    static constexpr std::string_view type = "RadioValueEnum";
    static constexpr std::array<std::string_view, 2> values{"yes", "no"};
};

// yes is true, no is false.
bool radioToFlag(RadioValueEnum value);
RadioValueEnum radioFromFlag(bool flag);
