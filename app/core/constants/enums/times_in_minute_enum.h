/*
 * One value with its name; its position is 0, not the number it names.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class TimesInMinuteEnum { one };

template <>
struct EnumNames<TimesInMinuteEnum> {
    static constexpr std::string_view type = "TimesInMinuteEnum";
    static constexpr std::array<std::string_view, 1> values{"one"};
};
