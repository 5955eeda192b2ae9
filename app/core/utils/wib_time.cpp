/*
 * Turns a backend date text into Jakarta time and formats it; clock and day both go through read,
 * so a text that does not parse is caught there.
 */
#include "core/utils/wib_time.h"

#include "core/utils/custom_date_utils.h"
#include "core/utils/iso_date_time.h"

namespace wib_time {

QTimeZone zone() {
    static const QTimeZone jakarta("Asia/Jakarta");
    return jakarta.isValid() ? jakarta : QTimeZone(7 * 3600);
}

std::optional<QDateTime> read(const QString& date) {
    const std::optional<QDateTime> moment = iso_date_time::parse(date, zone());
    if (!moment)
        return std::nullopt;
    // A moment with another offset changes here: 20:00 UTC becomes 03:00 of the next day.
    return moment->toTimeZone(zone());
}

QString clock(const QString& date) {
    const std::optional<QDateTime> shown = read(date);
    return (shown ? CustomDateUtils::hoursAndMinutes(*shown) : QString()) + QStringLiteral(" WIB");
}

QString day(const QString& date) {
    const std::optional<QDateTime> shown = read(date);
    return shown ? CustomDateUtils::numericDate(*shown) : QString();
}

} // namespace wib_time
