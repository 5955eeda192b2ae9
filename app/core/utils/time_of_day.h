#pragma once

// An hour and a minute as a schedule field holds them. The range is not checked: a value
// read from a text keeps what the text said.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;

    bool operator==(const TimeOfDay&) const = default;
};
