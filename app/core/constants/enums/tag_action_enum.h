/*
 * Three values with their names, matched by position; change both lists in the same order.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class TagActionEnum { list, add, edit };

template <>
struct EnumNames<TagActionEnum> {
    static constexpr std::string_view type = "TagActionEnum";
    static constexpr std::array<std::string_view, 3> values{"list", "add", "edit"};
};
