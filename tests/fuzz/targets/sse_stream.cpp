#include "core/services/sse/sse_parser.h"
#include "fuzz_target.h"

#include <QList>
#include <algorithm>

namespace {

struct SseFuzzRun {
    QList<SseMessage> events;
    bool malformed = false;
    qsizetype buffered = 0;
};

// Feeds the stream in chunks of the given sizes (the last chunk takes the rest). A malformed
// block is skipped and noted; the events around it still count.
SseFuzzRun sseFeed(QByteArrayView stream, const QList<qsizetype>& sizes) {
    SseParser parser;
    SseFuzzRun run;
    qsizetype at = 0;
    for (qsizetype i = 0;; ++i) {
        const qsizetype rest = stream.size() - at;
        const qsizetype size = i < sizes.size() ? std::min(sizes[i], rest) : rest;
        SseParser::Result result = parser.feed(stream.sliced(at, size));
        at += size;
        run.events.append(result.events);
        run.malformed = run.malformed || result.malformed;
        if (at >= stream.size() && i + 1 >= sizes.size())
            break;
    }
    run.buffered = parser.bufferedBytes();
    return run;
}

bool sameRun(const SseFuzzRun& a, const SseFuzzRun& b) {
    return a.events == b.events && a.malformed == b.malformed &&
           (a.malformed || a.buffered == b.buffered);
}

} // namespace

// The first byte seeds the chunking of the rest: whatever the cut, even inside a line feed
// pair or a UTF-8 character, and in empty chunks, the events are those of the whole stream.
PELNARI_FUZZ_TARGET(sse_stream) {
    if (input.isEmpty())
        return;
    quint32 seed = static_cast<quint8>(input[0]) * 2654435761u + 1;
    const QByteArrayView stream = input.sliced(1);

    const SseFuzzRun whole = sseFeed(stream, {});

    QList<qsizetype> single(stream.size(), 1);
    fuzz::check(sameRun(sseFeed(stream, single), whole), "byte-by-byte feeding differs");

    QList<qsizetype> random;
    for (qsizetype total = 0; total < stream.size();) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        const qsizetype size = seed % 9; // empty chunks too
        random.append(size);
        total += size;
    }
    fuzz::check(sameRun(sseFeed(stream, random), whole), "chunked feeding differs");

    for (const SseMessage& event : whole.events)
        (void)event.toString();
}
