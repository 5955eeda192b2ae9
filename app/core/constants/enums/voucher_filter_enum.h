/*
 * Two values with their names; enumFromIndex refuses every index but 0 and 1.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class VoucherFilterEnum { ongoing, upcoming };

template <>
struct EnumNames<VoucherFilterEnum> {
    static constexpr std::string_view type = "VoucherFilterEnum";
    static constexpr std::array<std::string_view, 2> values{"ongoing", "upcoming"};
};
