/*
 * Remembers message ids twice, in a set for lookup and in a queue that tells which id to forget
 * first.
 */
#include "cubits/buyers/counted_messages.h"

bool CountedMessages::firstSighting(qint64 messageId) {
    if (messageId <= 0)
        return true;
    if (m_ids.contains(messageId))
        return false;
    m_ids.insert(messageId);
    m_order.push_back(messageId);
    if (m_order.size() > std::size_t(capacity)) {
        m_ids.remove(m_order.front());
        m_order.pop_front();
    }
    return true;
}
