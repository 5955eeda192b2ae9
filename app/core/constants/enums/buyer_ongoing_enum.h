/*
 * Three values and their names; enumName uses the value as array index, so both orders must match.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class BuyerOngoingEnum { none, selecting, selected };

template <>
struct EnumNames<BuyerOngoingEnum> {
    static constexpr std::string_view type = "BuyerOngoingEnum";
    static constexpr std::array<std::string_view, 3> values{"none", "selecting", "selected"};
};
