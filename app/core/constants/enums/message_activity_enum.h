/*
 * Three states with their names, idle first; enumName gives the bare "onEditMessage", enumText
 * puts "MessageActivityEnum." in front of it.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class MessageActivityEnum { idle, onActionsMessage, onEditMessage };

template <>
struct EnumNames<MessageActivityEnum> {
    static constexpr std::string_view type = "MessageActivityEnum";
    static constexpr std::array<std::string_view, 3> values{"idle", "onActionsMessage",
                                                            "onEditMessage"};
};
