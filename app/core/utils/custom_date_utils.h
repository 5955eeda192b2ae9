#pragma once

#include "core/utils/time_of_day.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// Backend timestamps as the screens show them, with Indonesian day and month names
// ("Senin, 01 Januari 2024 09:05"). Every text is shown in the machine's local time unless a
// zone is given. The tolerant operations give the empty text for a text that is no date; the
// strict ones throw FormatError.
class CustomDateUtils {
public:
    using Zone = std::optional<QTimeZone>;

    // "HH:mm"
    static QString parseDateToTime(const QString& date, const Zone& zone = {});
    // "dd-MM-y"
    static QString parseDateToLocalDateOnly(const QString& date, const Zone& zone = {});
    // "EEEE, dd MMMM y HH:mm"
    static QString dateTimeToFullDisplayDate(const QString& date, const Zone& zone = {});

    // "dd-MM-y HH:mm"
    static QString parseDateToDateWithHours(const QString& date, const Zone& zone = {});
    // "EEEE, dd MMMM y HH:mm"
    static QString parseDateToFullDisplayDateWithTime(const QString& date, const Zone& zone = {});
    // "dd MMMM y"
    static QString parseDateToSimpleDisplayDate(const QString& date, const Zone& zone = {});
    // "EEEE, dd MMMM y"
    static QString parseDateToFullDisplayDate(const QString& date, const Zone& zone = {});

    // "HH:mm" of now.
    static QString toCurrentTime(const QDateTime& now = QDateTime::currentDateTime());

    // "08:30" gives 8 and 30; parts after the second are ignored. Throws FormatError for fewer
    // than two parts or a part that is no integer.
    static TimeOfDay stringToTimeOfDay(const QString& time);
    // 7 and 5 give "07:05".
    static QString timeOfDayToString(const TimeOfDay& time);

    // The instant of an ISO-8601 text in the display zone; throws FormatError when it is none.
    static QDateTime parseStrict(const QString& date, const Zone& zone = {});
    static std::optional<QDateTime> parseTolerant(const QString& date, const Zone& zone = {});

    // Forms and pattern pieces shared with the other helpers, on a time already in its display
    // zone.
    // "HH:mm"
    static QString hoursAndMinutes(const QDateTime& shown);
    // "dd-MM-y"
    static QString numericDate(const QDateTime& shown);
    static QString weekdayName(const QDateTime& shown);
    static QString monthName(const QDateTime& shown);
    static QString shortMonthName(const QDateTime& shown);
};
