#include "core/utils/wib_time.h"

#include "core/utils/custom_date_utils.h"

namespace wib_time {

QTimeZone zone() {
    static const QTimeZone jakarta("Asia/Jakarta");
    return jakarta.isValid() ? jakarta : QTimeZone(7 * 3600);
}

QString clock(const QString& date) {
    return CustomDateUtils::parseDateToTime(date, zone()) + QStringLiteral(" WIB");
}

} // namespace wib_time
