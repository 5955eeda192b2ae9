/*
 * A single value at position 0, so enumFromIndex accepts only index 0 for it.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class BuyerSelectionTypeEnum { readChat };

template <>
struct EnumNames<BuyerSelectionTypeEnum> {
    static constexpr std::string_view type = "BuyerSelectionTypeEnum";
    static constexpr std::array<std::string_view, 1> values{"readChat"};
};
