/*
 * Compares calendar dates only, so the time of day within them plays no part.
 */
#include "core/utils/date_helpers.h"

bool DateHelpers::isToday(const QDateTime& date, const QDateTime& now) {
    return date.date() == now.date();
}

bool DateHelpers::isYesterday(const QDateTime& date, const QDateTime& now) {
    return date.date() == now.addSecs(-86400).date();
}
