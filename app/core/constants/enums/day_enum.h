/*
 * The weekdays with their names, Monday first; dayNumber is computed from the position, so
 * reordering the days changes the numbers it returns.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class DayEnum { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

template <>
struct EnumNames<DayEnum> {
    static constexpr std::string_view type = "DayEnum";
    static constexpr std::array<std::string_view, 7> values{
        "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
};

// 1 for Monday to 7 for Sunday.
int dayNumber(DayEnum value);
