/*
 * Three theme choices with their names; by position, 0 is system, 1 light, 2 dark.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class ThemeSettingEnum { system, light, dark };

template <>
struct EnumNames<ThemeSettingEnum> {
    static constexpr std::string_view type = "ThemeSettingEnum";
    static constexpr std::array<std::string_view, 3> values{"system", "light", "dark"};
};
