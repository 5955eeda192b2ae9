#include "hand_over_frame.h"
#include "fuzz_target.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

using HandOverStatus = handOverFrame::Reader::Status;

struct HandOverRun {
    HandOverStatus status = HandOverStatus::needMore;
    QStringList arguments;
    // Bytes fed until the reader decided, as the running instance stops reading then.
    qsizetype fed = 0;
};

HandOverRun handOverFeed(QByteArrayView stream, const QList<qsizetype>& sizes) {
    handOverFrame::Reader reader;
    HandOverRun run;
    for (qsizetype i = 0; run.status == HandOverStatus::needMore && run.fed < stream.size(); ++i) {
        const qsizetype rest = stream.size() - run.fed;
        const qsizetype size = i < sizes.size() ? std::min(sizes[i], rest) : rest;
        run.status = reader.feed(stream.sliced(run.fed, size).toByteArray());
        run.fed += size;
    }
    run.arguments = reader.arguments();
    return run;
}

} // namespace

// What a later start (or anyone who can reach the user's socket) sends to the running
// instance; the first byte seeds how the rest arrives. The reader's answer does not depend on
// how the bytes are cut, only a complete frame yields arguments, and arguments that are whole
// UTF-8 are sent again as the very same frame.
PELNARI_FUZZ_TARGET(hand_over_frame) {
    if (input.isEmpty())
        return;
    quint32 seed = static_cast<quint8>(input[0]) * 2654435761u + 1;
    const QByteArrayView stream = input.sliced(1);

    QList<qsizetype> sizes;
    for (qsizetype total = 0; total < stream.size();) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        const qsizetype size = seed % 64; // empty reads too
        sizes.append(size);
        total += size;
    }
    const HandOverRun chunked = handOverFeed(stream, sizes);
    const HandOverRun whole = handOverFeed(stream.first(chunked.fed), {});
    fuzz::check(whole.status == chunked.status && whole.arguments == chunked.arguments,
                "the reader's answer depends on how the bytes arrive");
    if (chunked.status != HandOverStatus::complete) {
        fuzz::check(chunked.arguments.isEmpty(), "arguments from an unfinished frame");
        return;
    }
    const QByteArrayView frame = stream.first(chunked.fed);
    bool wholeUtf8 = true;
    for (const QString& argument : chunked.arguments)
        wholeUtf8 = wholeUtf8 && !argument.contains(QChar::ReplacementCharacter);
    if (wholeUtf8) {
        const std::optional<QByteArray> again = handOverFrame::encode(chunked.arguments);
        fuzz::check(again && *again == frame, "arguments sent again make another frame");
    }
}
