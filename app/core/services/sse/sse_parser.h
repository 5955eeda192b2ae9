#pragma once

#include "core/services/sse/sse_message.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Cuts the bytes of an event stream into events. Blocks end at two line feeds; bytes are kept
// until their block is complete, so a block, a line or a UTF-8 character split across network
// chunks is read whole. A block is trimmed; one with nothing left gives no event. Its lines
// "id:", "event:" and "data:" set the parts (values trimmed; a later id or event replaces an
// earlier one; data lines are joined with nothing between them); other lines, comments
// included, are ignored, so a comment-only block gives an event with every part absent.
class SseParser {
public:
    struct Result {
        QList<SseMessage> events;
        // A field value that is not UTF-8; the events before it are still given.
        bool malformed = false;
    };

    Result feed(QByteArrayView chunk);
    // Forgets an incomplete block (a new connection starts clean).
    void reset();

    qsizetype bufferedBytes() const { return m_buffer.size() - m_start; }

private:
    QByteArray m_buffer;
    qsizetype m_start = 0;
};
