/*
 * Three operations with their names; delete is a C++ keyword, hence the underscore in the
 * enumerator alone.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class FunctionEnum { create, update, delete_ };

template <>
struct EnumNames<FunctionEnum> {
    static constexpr std::string_view type = "FunctionEnum";
    static constexpr std::array<std::string_view, 3> values{"create", "update", "delete"};
};
