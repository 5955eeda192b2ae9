#include "in_flight_replies.h"

#include <QSet>
#include <utility>

namespace {

QSet<std::pair<qint64, QString>>& replies() {
    static QSet<std::pair<qint64, QString>> set;
    return set;
}

} // namespace

namespace in_flight_replies {

void add(qint64 buyerId, const QString& createdAt) {
    replies().insert({buyerId, createdAt});
}

void remove(qint64 buyerId, const QString& createdAt) {
    replies().remove({buyerId, createdAt});
}

bool contains(qint64 buyerId, const QString& createdAt) {
    return replies().contains({buyerId, createdAt});
}

} // namespace in_flight_replies
