#include "in_flight_replies.h"

#include <QHash>
#include <utility>

namespace {

// Counted: two replies to one buyer can be created in the same millisecond, and the first
// to finish must not make the other look no longer in flight.
QHash<std::pair<qint64, QString>, int>& replies() {
    static QHash<std::pair<qint64, QString>, int> counts;
    return counts;
}

} // namespace

namespace in_flight_replies {

void add(qint64 buyerId, const QString& createdAt) {
    ++replies()[{buyerId, createdAt}];
}

void remove(qint64 buyerId, const QString& createdAt) {
    const auto found = replies().find({buyerId, createdAt});
    if (found != replies().end() && --*found <= 0)
        replies().erase(found);
}

bool contains(qint64 buyerId, const QString& createdAt) {
    return replies().contains({buyerId, createdAt});
}

} // namespace in_flight_replies
