#pragma once

#include "feature/domain/entities/conversation/conversation_entity.h"

#include <QList>
#include <QSet>
#include <QString>
#include <deque>
#include <map>

// Which realtime events of the inbox a row from the server counts already. A row of a page
// counts its buyer's unread messages up to its last message. The stream brings a buyer's
// messages in the order the server stored them, often several within the same second, so the
// place of the row's last message among the events tells which ones the row counts: those up
// to and including it. While its own event is still to come, the events that came before the
// row are the row's unless newer, and those that come after it are while they share its second
// (an older one coming later is one held up, which the row may not count: it counts, as any
// event whose id is new).
class ServerCountedEvents {
public:
    // Events remembered to find a row's last message among those that came before.
    static constexpr qsizetype capacity = 4096;

    // Each event as it arrives, in the stream's order: true when a row from the server that
    // was applied before counts it.
    bool arrived(const ConversationEntity& event);
    // A row from the server was applied while these events of its buyer (arrived, in the
    // stream's order) still wait: how many of them, from the first, the row counts.
    qsizetype rowApplied(const ConversationEntity& row, const QList<ConversationEntity>& waiting);

private:
    struct Awaited {
        qint64 sendTime = 0;
        QString key;
    };
    // Per buyer, the last message of a row that the stream has not brought yet.
    std::map<qint64, Awaited> m_awaited;
    QSet<QString> m_seen;
    std::deque<QString> m_order;
};
