/*
 * Four settings entries with their names; enumFromIndex turns 0 to 3 into an entry and leaves its
 * output untouched otherwise.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class MenuSettingEnum { message, ringtoneNotification, theme, environment };

template <>
struct EnumNames<MenuSettingEnum> {
    static constexpr std::string_view type = "MenuSettingEnum";
    static constexpr std::array<std::string_view, 4> values{"message", "ringtoneNotification",
                                                            "theme", "environment"};
};
