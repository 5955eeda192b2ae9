/*
 * Four environments with their names; a fifth needs both an enumerator and an array entry, and the
 * array size raised.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class EnvironmentEnum { local, staging, production, custom };

template <>
struct EnumNames<EnvironmentEnum> {
    static constexpr std::string_view type = "EnvironmentEnum";
    static constexpr std::array<std::string_view, 4> values{"local", "staging", "production",
                                                            "custom"};
};
