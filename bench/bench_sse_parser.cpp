// Event-stream parsing: our parser (byte buffer, blocks cut at "\n\n", fields read and decoded
// from UTF-8) beside a plain split of the same bytes on "\n\n" into byte pieces. Goal: at least
// half the plain split's throughput. The stream arrives in 16 KB chunks, as network reads do.
#include "core/services/sse/sse_parser.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype chunkSize = 16 * 1024;

// One "message" event of about `size` bytes, shaped like the backend's.
QByteArray messageEvent(int id, qsizetype size) {
    QByteArray json = R"({"message_id":)" + QByteArray::number(id) +
                      R"(,"buyer_id":90002,"buyer_name":"Wahyu Anggraini","thumbnail":"https://)"
                      R"(files.example.test/avatars/90002.png","channel_id":128,"store_id":502,)"
                      R"("store_name":"Gadget Murah Jaya","extra_info":"","tag_buyer":null,)"
                      R"("sender_name":"Wahyu Anggraini","send_date":"2024-06-03T08:06:00+07:00",)"
                      R"("received_date":"2024-06-03T08:06:00+07:00","attachment_type":0,)"
                      R"("is_delivered":true,"is_opposite":true,"is_unreply":true,)"
                      R"("is_auto_reply":false,"is_ai_reply":false,"sentiment":"neutral",)"
                      R"("agent_id":107,"group_id":5,"last_message":")";
    const QByteArray text = "Kak, ukuran L masih ready? \xF0\x9F\x99\x8F ";
    while (json.size() + 40 < size)
        json += text;
    json += "\"}";
    return "id: " + QByteArray::number(id) + "\nevent: message\ndata: " + json + "\n\n";
}

QByteArray streamOf(qsizetype eventSize, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += messageEvent(i, eventSize);
        if (i % 10 == 9)
            out += ": ping\n\n";
    }
    return out;
}

void report(benchmark::State& state, const QByteArray& stream, qsizetype events) {
    state.SetItemsProcessed(state.iterations() * events);
    state.SetBytesProcessed(state.iterations() * stream.size());
}

void BM_SseParser(benchmark::State& state) {
    const QByteArray stream = streamOf(state.range(0), 1000);
    qsizetype events = 0;
    for (auto _ : state) {
        SseParser parser;
        events = 0;
        for (qsizetype at = 0; at < stream.size(); at += chunkSize) {
            const SseParser::Result result = parser.feed(
                QByteArrayView(stream).sliced(at, std::min(chunkSize, stream.size() - at)));
            events += result.events.size();
            benchmark::DoNotOptimize(result.events.constData());
        }
    }
    report(state, stream, events);
}

void BM_PlainSplit(benchmark::State& state) {
    const QByteArray stream = streamOf(state.range(0), 1000);
    qsizetype events = 0;
    for (auto _ : state) {
        QList<QByteArray> blocks;
        qsizetype start = 0;
        while (true) {
            const qsizetype end = stream.indexOf("\n\n", start);
            if (end < 0)
                break;
            blocks.append(stream.mid(start, end - start));
            start = end + 2;
        }
        events = blocks.size();
        benchmark::DoNotOptimize(blocks.constData());
    }
    report(state, stream, events);
}

} // namespace

// Event sizes: a realistic message event (~700 bytes) and an 8 KB one.
BENCHMARK(BM_SseParser)->Arg(700)->Arg(8 * 1024);
BENCHMARK(BM_PlainSplit)->Arg(700)->Arg(8 * 1024);
