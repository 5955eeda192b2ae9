#pragma once

#include <QSet>
#include <QtGlobal>
#include <deque>

// The ids of the messages seen before: counted as unread by the inbox, delivered by the
// stream. A stream that reconnects may deliver a message again; it counts once. Only the
// latest ids are kept: a replay repeats recent messages.
class CountedMessages {
public:
    static constexpr qsizetype capacity = 4096;

    // True the first time an id is seen; an event without an id (zero or below) always counts.
    bool firstSighting(qint64 messageId);

private:
    QSet<qint64> m_ids;
    std::deque<qint64> m_order;
};
