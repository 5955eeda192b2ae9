/*
 * Four loading states with their names; idle comes first, so a value-initialised DataStatusEnum is
 * idle.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class DataStatusEnum { idle, loading, loaded, failed };

template <>
struct EnumNames<DataStatusEnum> {
    static constexpr std::string_view type = "DataStatusEnum";
    static constexpr std::array<std::string_view, 4> values{"idle", "loading", "loaded", "failed"};
};
