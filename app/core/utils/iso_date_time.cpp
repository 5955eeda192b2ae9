/*
 * Turns ISO-8601 text into QDateTime and back. Both parse overloads go through read, which matches
 * the whole text against one pattern, checks the date and time fields, and then picks the zone
 * from the text or from the caller.
 */
#include "core/utils/iso_date_time.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace iso_date_time {

namespace {

// Anchored at both ends, so trailing text makes the match fail. The year takes four to six digits
// and backtracks: in "20240105" it settles on 2024, leaving 01 and 05.
const QRegularExpression& pattern() {
    // year, month, day [sep hour [minute [second [fraction]]] [zone]]
    static const QRegularExpression re(
        QStringLiteral(R"(\A([+-]?\d{4,6})-?(\d\d)-?(\d\d))"
                       R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
                       R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?\z)"));
    return re;
}

// Groups that took no part in the match are empty and count as 0, so a date alone means midnight.
int group(const QRegularExpressionMatch& m, int index) {
    const QStringView text = m.capturedView(index);
    return text.isEmpty() ? 0 : text.toInt();
}

// `plainTimesZone` absent: local time.
std::optional<QDateTime> read(const QString& text, const std::optional<QTimeZone>& plainTimesZone) {
    const QRegularExpressionMatch m = pattern().match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.capturedView(1).toInt(), group(m, 2), group(m, 3));
    // Only milliseconds are kept; further digits are dropped.
    const int millis = m.captured(7).left(3).leftJustified(3, u'0').toInt();
    const QTime time(group(m, 4), group(m, 5), group(m, 6), millis);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (m.capturedView(8).isEmpty())
        return plainTimesZone ? QDateTime(date, time, *plainTimesZone)
                              : QDateTime(date, time, Qt::LocalTime);
    // A "Z" has no sign group and keeps the offset at 0. For "10:00+07:00" the offset is 25200
    // seconds, and subtracting it gives 03:00 UTC.
    int offsetSeconds = 0;
    if (!m.capturedView(9).isEmpty()) {
        offsetSeconds = group(m, 10) * 3600 + group(m, 11) * 60;
        if (m.capturedView(9) == u"-")
            offsetSeconds = -offsetSeconds;
    }
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

} // namespace

std::optional<QDateTime> parse(const QString& text) {
    return read(text, std::nullopt);
}

std::optional<QDateTime> parse(const QString& text, const QTimeZone& plainTimesZone) {
    return read(text, plainTimesZone);
}

QString toText(const QDateTime& dateTime) {
    const bool utc = dateTime.timeSpec() == Qt::UTC;
    // A time in another zone or with a fixed offset is converted to local time first, because the
    // text without "Z" carries no zone.
    const QDateTime shown = utc ? dateTime : dateTime.toLocalTime();
    QString text = shown.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (utc)
        text += u'Z';
    return text;
}

} // namespace iso_date_time
