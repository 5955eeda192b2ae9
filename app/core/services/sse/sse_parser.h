#pragma once

#include "core/services/sse/sse_message.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Cuts the bytes of an event stream into events. Lines end with LF, CRLF or CR (all read as
// LF, also when a CRLF is split across chunks); blocks end at an empty line. Bytes are kept
// until their block is complete, so a block, a line or a UTF-8 character split across network
// chunks is read whole. A block is trimmed; one with nothing left gives no event. Its lines
// "id:", "event:" and "data:" set the parts (values trimmed; a later id or event replaces an
// earlier one; data lines are joined with nothing between them); other lines, comments
// included, are ignored, so a comment-only block gives an event with every part absent.
class SseParser {
public:
    struct Result {
        QList<SseMessage> events;
        // A block with a value that is not UTF-8 (skipped; the events around it are given),
        // or more than maxPendingBytes without the end of a block (all pending bytes dropped).
        bool malformed = false;
        // The second case: the stream cannot be read on from here.
        bool overflowed = false;
    };

    static constexpr qsizetype maxPendingBytes = 1024 * 1024;

    Result feed(QByteArrayView chunk);
    // Forgets an incomplete block (a new connection starts clean).
    void reset();

    qsizetype bufferedBytes() const { return m_buffer.size() - m_start; }

private:
    void appendNormalised(QByteArrayView chunk);

    QByteArray m_buffer;
    qsizetype m_start = 0;
    // The last byte seen was a CR: an LF that follows it ends the same line.
    bool m_afterCr = false;
};
