/*
 * Turns raw stream bytes into messages, holding back whatever does not yet form a complete block.
 * Each chunk is normalised to LF line ends and appended to the buffer; the feed loop then cuts
 * blocks at double LFs, trims them and passes them on to have their fields decoded. The start
 * offset separates consumed bytes from pending ones, and the CR flag carries over between calls,
 * so a new stream needs a reset first.
 */
#include "core/services/sse/sse_parser.h"

#include <QStringDecoder>
#include <cstring>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView trimmed(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The value of `line` after `name` ("data:"), when the line starts with it.
std::optional<QByteArrayView> valueAfter(QByteArrayView line, QByteArrayView name) {
    if (!line.startsWith(name))
        return std::nullopt;
    return trimmed(line.sliced(name.size()));
}

bool decode(QByteArrayView bytes, QString& out) {
    // Stateless makes a character cut off at the end of the value an error instead of a pending
    // state.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder.decode(bytes);
    return !decoder.hasError();
}

// False when a value is not UTF-8.
bool readBlock(QByteArrayView block, SseMessage& message) {
    QByteArray data;
    bool hasData = false;
    while (!block.isEmpty()) {
        const qsizetype end = block.indexOf('\n');
        const QByteArrayView line = end < 0 ? block : block.first(end);
        block = end < 0 ? QByteArrayView() : block.sliced(end + 1);
        if (line.isEmpty() || line[0] == ':')
            continue;
        if (const auto value = valueAfter(line, "data:")) {
            data.append(*value);
            // Kept apart from the bytes, so a bare "data:" line gives an empty text and not an
            // absent part.
            hasData = true;
        } else if (const auto id = valueAfter(line, "id:")) {
            QString text;
            if (!decode(*id, text))
                return false;
            message.id = text;
        } else if (const auto event = valueAfter(line, "event:")) {
            QString text;
            if (!decode(*event, text))
                return false;
            message.event = text;
        }
    }
    if (hasData) {
        QString text;
        if (!decode(data, text))
            return false;
        message.data = text;
    }
    return true;
}

} // namespace

void SseParser::appendNormalised(QByteArrayView chunk) {
    // The chunk may be copied whole only when no CR is pending: after "a\r", a chunk "\nb" must
    // lose its LF.
    if (!m_afterCr && !chunk.contains('\r')) {
        m_buffer.append(chunk);
        return;
    }
    m_buffer.reserve(m_buffer.size() + chunk.size());
    for (const char c : chunk) {
        if (c == '\n' && m_afterCr) {
            m_afterCr = false;
            continue;
        }
        m_afterCr = c == '\r';
        m_buffer.append(m_afterCr ? '\n' : c);
    }
}

SseParser::Result SseParser::feed(QByteArrayView chunk) {
    Result result;
    // Only the new bytes, and one byte before them, can complete a block.
    qsizetype searchFrom = std::max(m_start, m_buffer.size() - 1);
    // The search start was taken before this append: with "x\n" buffered it is 1, so a chunk "\n"
    // completes the pair at 1.
    appendNormalised(chunk);
    while (true) {
        const qsizetype end = QByteArrayView(m_buffer).indexOf("\n\n", searchFrom);
        if (end < 0)
            break;
        const QByteArrayView block =
            trimmed(QByteArrayView(m_buffer).sliced(m_start, end - m_start));
        // Moved on before the block is judged, so an empty or malformed one is consumed too.
        m_start = end + 2;
        searchFrom = m_start;
        if (block.isEmpty())
            continue;
        SseMessage message;
        if (!readBlock(block, message)) {
            result.malformed = true;
            continue;
        }
        result.events.append(std::move(message));
    }
    // Counted after the loop, so only the unfinished tail matters; events already read are still
    // returned.
    if (bufferedBytes() > maxPendingBytes) {
        result.malformed = true;
        result.overflowed = true;
        reset();
        return result;
    }
    // Drop what is read once it is most of the buffer, so appending stays cheap.
    if (m_start > 0 && m_start * 2 >= m_buffer.size()) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    return result;
}

void SseParser::reset() {
    m_buffer.clear();
    m_start = 0;
    m_afterCr = false;
}
