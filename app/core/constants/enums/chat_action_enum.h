/*
 * Four values with their names, paired by position: enumText of addView, position 2, reads
 * "ChatActionEnum.addView", so reorder both lists together.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class ChatActionEnum { buyersView, filterViews, addView, filterDefault };

template <>
struct EnumNames<ChatActionEnum> {
    static constexpr std::string_view type = "ChatActionEnum";
    static constexpr std::array<std::string_view, 4> values{"buyersView", "filterViews", "addView",
                                                            "filterDefault"};
};
