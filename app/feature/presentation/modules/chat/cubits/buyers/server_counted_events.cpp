#include "cubits/buyers/server_counted_events.h"

#include "cubits/buyers/buyers_list_rules.h"

namespace {

// One message of a buyer, by what both a row and an event tell of it.
QString messageKey(const ConversationEntity& row) {
    return QStringLiteral("%1|%2|%3|%4")
        .arg(row.buyerId)
        .arg(buyers_rules::sendTimeOf(row))
        .arg(row.isOpposite.value_or(false) ? 1 : 0)
        .arg(row.lastMessage.value_or(QString()));
}

bool hasLastMessage(const ConversationEntity& row) {
    return buyers_rules::sendTimeOf(row) != 0 && row.lastMessage;
}

} // namespace

bool ServerCountedEvents::arrived(const ConversationEntity& event) {
    const QString key = messageKey(event);
    if (!m_seen.contains(key)) {
        m_seen.insert(key);
        m_order.push_back(key);
        if (m_order.size() > std::size_t(capacity)) {
            m_seen.remove(m_order.front());
            m_order.pop_front();
        }
    }
    const auto awaited = m_awaited.find(event.buyerId);
    if (awaited == m_awaited.end())
        return false;
    if (awaited->second.key == key) {
        m_awaited.erase(awaited);
        return true;
    }
    const qint64 sendTime = buyers_rules::sendTimeOf(event);
    const qint64 rowTime = awaited->second.sendTime;
    // Newer than the row's last message: the row was read before it was written.
    if (sendTime > rowTime)
        m_awaited.erase(awaited);
    return sendTime == rowTime;
}

qsizetype ServerCountedEvents::rowApplied(const ConversationEntity& row,
                                          const QList<ConversationEntity>& waiting) {
    m_awaited.erase(row.buyerId);
    if (!hasLastMessage(row))
        return 0;
    const QString key = messageKey(row);
    for (qsizetype i = waiting.size() - 1; i >= 0; --i) {
        if (messageKey(waiting.at(i)) == key)
            return i + 1;
    }
    // Its event came and went: the ones still waiting came after it.
    if (m_seen.contains(key))
        return 0;
    qsizetype before = 0;
    while (before < waiting.size() && !buyers_rules::isLate(waiting.at(before), row))
        ++before;
    if (before == waiting.size())
        m_awaited.insert_or_assign(row.buyerId, Awaited{buyers_rules::sendTimeOf(row), key});
    return before;
}
