/*
 * Four user menu entries with their names; enumFromIndex(2) gives editProfile, so the declared
 * order matters to selection by position.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class MenuUserEnum { chat, features, editProfile, settings };

template <>
struct EnumNames<MenuUserEnum> {
    static constexpr std::string_view type = "MenuUserEnum";
    static constexpr std::array<std::string_view, 4> values{"chat", "features", "editProfile",
                                                            "settings"};
};
