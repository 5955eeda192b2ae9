#include "core/exceptions/format_error.h"
#include "core/utils/custom_date_utils.h"
#include "core/utils/iso_date_time.h"
#include "fuzz_target.h"

#include <QTimeZone>

// The backend's timestamps (every record's dates) and times of day: a text that is a date
// reads back to the same instant after writing, and every display form takes any text.
PELNARI_FUZZ_TARGET(iso_dates) {
    const QString text = QString::fromUtf8(input);
    if (const std::optional<QDateTime> date = iso_date_time::parse(text)) {
        fuzz::check(date->isValid(), "a parsed date is invalid");
        const std::optional<QDateTime> again = iso_date_time::parse(iso_date_time::toText(*date));
        fuzz::check(again && *again == *date, "a date written and read again differs");
    }
    const CustomDateUtils::Zone zone = QTimeZone(7 * 3600);
    (void)CustomDateUtils::parseTolerant(text, zone);
    (void)CustomDateUtils::parseDateToTime(text, zone);
    (void)CustomDateUtils::parseDateToLocalDateOnly(text, zone);
    (void)CustomDateUtils::dateTimeToFullDisplayDate(text, zone);
    // The strict forms refuse a text that is no date with FormatError only.
    for (QString (*strict)(const QString&, const CustomDateUtils::Zone&) :
         {&CustomDateUtils::parseDateToDateWithHours,
          &CustomDateUtils::parseDateToFullDisplayDateWithTime,
          &CustomDateUtils::parseDateToSimpleDisplayDate,
          &CustomDateUtils::parseDateToFullDisplayDate}) {
        try {
            (void)strict(text, zone);
        } catch (const FormatError&) {
        }
    }
    try {
        (void)CustomDateUtils::parseStrict(text, zone);
    } catch (const FormatError&) {
    }
    try {
        const TimeOfDay time = CustomDateUtils::stringToTimeOfDay(text);
        (void)CustomDateUtils::timeOfDayToString(time);
    } catch (const FormatError&) {
    }
}
