#pragma once

#include <QDateTime>

// Calendar-day tests of a date against now. Both compare the date's fields in the zone it
// carries with now's fields in now's zone; callers give local times.
class DateHelpers {
public:
    static bool isToday(const QDateTime& date, const QDateTime& now = QDateTime::currentDateTime());
    // The calendar day of the moment 24 hours before now (not "the day before today": on a day
    // with a clock change the two can differ).
    static bool isYesterday(const QDateTime& date,
                            const QDateTime& now = QDateTime::currentDateTime());
};
