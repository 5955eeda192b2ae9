#include "in_flight_replies.h"

#include <QHash>
#include <utility>

namespace {

using Counts = QHash<std::pair<qint64, QString>, int>;

// Counted: two replies to one buyer can be created in the same millisecond, and the first
// to finish must not make the other look no longer in flight.
Counts& replies() {
    static Counts counts;
    return counts;
}

Counts& resends() {
    static Counts counts;
    return counts;
}

void increment(Counts& counts, qint64 buyerId, const QString& createdAt) {
    ++counts[{buyerId, createdAt}];
}

void decrement(Counts& counts, qint64 buyerId, const QString& createdAt) {
    const auto found = counts.find({buyerId, createdAt});
    if (found != counts.end() && --*found <= 0)
        counts.erase(found);
}

} // namespace

namespace in_flight_replies {

void add(qint64 buyerId, const QString& createdAt) {
    increment(replies(), buyerId, createdAt);
}

void remove(qint64 buyerId, const QString& createdAt) {
    decrement(replies(), buyerId, createdAt);
}

bool contains(qint64 buyerId, const QString& createdAt) {
    return replies().contains({buyerId, createdAt});
}

bool isResending(qint64 buyerId, const QString& createdAt) {
    return resends().contains({buyerId, createdAt});
}

Sending::Sending(qint64 buyerId, QString createdAt, std::optional<QString> resentAt)
    : m_buyerId(buyerId)
    , m_createdAt(std::move(createdAt))
    , m_resentAt(std::move(resentAt)) {
    add(m_buyerId, m_createdAt);
    if (m_resentAt)
        increment(resends(), m_buyerId, *m_resentAt);
}

Sending::~Sending() {
    remove(m_buyerId, m_createdAt);
    if (m_resentAt)
        decrement(resends(), m_buyerId, *m_resentAt);
}

} // namespace in_flight_replies
