/*
 * Turns ISO-8601 date texts into Indonesian display texts. A date text first goes through
 * parseTolerant, which moves the parsed instant to the requested zone or to local time; the
 * formatters after it read the fields as they stand and convert nothing. Operations that use
 * parseTolerant directly answer unreadable input with an empty text, while those going through
 * parseStrict throw FormatError. The time-of-day pair at the end handles plain "HH:mm" texts and
 * knows neither date nor zone.
 */
#include "core/utils/custom_date_utils.h"

#include "core/exceptions/format_error.h"
#include "core/utils/iso_date_time.h"

#include <QLocale>
#include <QStringList>

namespace {

// Built on the first call and then reused. The language is fixed here, so day and month names do
// not follow the system locale.
const QLocale& indonesian() {
    static const QLocale locale(QLocale::Indonesian, QLocale::Indonesia);
    return locale;
}

// Pads to at least two digits and cuts nothing: 5 gives "05", 123 gives "123".
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "y": the year without padding.
QString year(const QDateTime& shown) {
    return QString::number(shown.date().year());
}

// "dd MMMM y"
QString simpleDisplayDate(const QDateTime& shown) {
    return twoDigits(shown.date().day()) + u' ' + CustomDateUtils::monthName(shown) + u' ' +
           year(shown);
}

// "EEEE, dd MMMM y"
QString fullDisplayDate(const QDateTime& shown) {
    return CustomDateUtils::weekdayName(shown) + QStringLiteral(", ") + simpleDisplayDate(shown);
}

// Calls the formatter only when there is a time, so the formatters need no check for a failed
// parse.
QString orEmpty(const std::optional<QDateTime>& shown, QString (*format)(const QDateTime&)) {
    return shown ? format(*shown) : QString();
}

} // namespace

std::optional<QDateTime> CustomDateUtils::parseTolerant(const QString& date, const Zone& zone) {
    const auto parsed = iso_date_time::parse(date);
    if (!parsed)
        return std::nullopt;
    // The instant stays the same but its fields change: 23:30 UTC on 1 January becomes 06:30 on 2
    // January at UTC+7. Day, month and weekday must therefore be read after this step.
    return zone ? parsed->toTimeZone(*zone) : parsed->toLocalTime();
}

QDateTime CustomDateUtils::parseStrict(const QString& date, const Zone& zone) {
    if (auto shown = parseTolerant(date, zone))
        return *shown;
    throw FormatError(QStringLiteral("an ISO-8601 date-time"), date);
}

QString CustomDateUtils::hoursAndMinutes(const QDateTime& shown) {
    return twoDigits(shown.time().hour()) + u':' + twoDigits(shown.time().minute());
}

QString CustomDateUtils::numericDate(const QDateTime& shown) {
    return twoDigits(shown.date().day()) + u'-' + twoDigits(shown.date().month()) + u'-' +
           year(shown);
}

QString CustomDateUtils::weekdayName(const QDateTime& shown) {
    // dayOfWeek counts Monday as 1 and Sunday as 7, the numbering dayName expects.
    return indonesian().dayName(shown.date().dayOfWeek(), QLocale::LongFormat);
}

QString CustomDateUtils::monthName(const QDateTime& shown) {
    return indonesian().monthName(shown.date().month(), QLocale::LongFormat);
}

QString CustomDateUtils::shortMonthName(const QDateTime& shown) {
    return indonesian().monthName(shown.date().month(), QLocale::ShortFormat);
}

QString CustomDateUtils::parseDateToTime(const QString& date, const Zone& zone) {
    return orEmpty(parseTolerant(date, zone), hoursAndMinutes);
}

QString CustomDateUtils::parseDateToLocalDateOnly(const QString& date, const Zone& zone) {
    return orEmpty(parseTolerant(date, zone), numericDate);
}

QString CustomDateUtils::dateTimeToFullDisplayDate(const QString& date, const Zone& zone) {
    const auto shown = parseTolerant(date, zone);
    return shown ? fullDisplayDate(*shown) + u' ' + hoursAndMinutes(*shown) : QString();
}

QString CustomDateUtils::parseDateToDateWithHours(const QString& date, const Zone& zone) {
    const QDateTime shown = parseStrict(date, zone);
    return numericDate(shown) + u' ' + hoursAndMinutes(shown);
}

QString CustomDateUtils::parseDateToFullDisplayDateWithTime(const QString& date, const Zone& zone) {
    const QDateTime shown = parseStrict(date, zone);
    return fullDisplayDate(shown) + u' ' + hoursAndMinutes(shown);
}

QString CustomDateUtils::parseDateToSimpleDisplayDate(const QString& date, const Zone& zone) {
    return simpleDisplayDate(parseStrict(date, zone));
}

QString CustomDateUtils::parseDateToFullDisplayDate(const QString& date, const Zone& zone) {
    return fullDisplayDate(parseStrict(date, zone));
}

QString CustomDateUtils::toCurrentTime(const QDateTime& now) {
    return hoursAndMinutes(now);
}

TimeOfDay CustomDateUtils::stringToTimeOfDay(const QString& time) {
    const QStringList parts = time.split(u':');
    // "08:30:15" splits into three parts and passes, "0830" gives a single part and throws.
    if (parts.size() < 2)
        throw FormatError(QStringLiteral("a time of day \"HH:mm\""), time);
    bool hourOk = false;
    bool minuteOk = false;
    // toInt gives 0 on failure, so only the flags tell "00" from a part that is no number.
    const int hour = parts.at(0).toInt(&hourOk);
    const int minute = parts.at(1).toInt(&minuteOk);
    if (!hourOk || !minuteOk)
        throw FormatError(QStringLiteral("a time of day \"HH:mm\""), time);
    return {hour, minute};
}

QString CustomDateUtils::timeOfDayToString(const TimeOfDay& time) {
    return twoDigits(time.hour) + u':' + twoDigits(time.minute);
}
