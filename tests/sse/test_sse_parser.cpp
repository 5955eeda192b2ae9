/*
 * Feeds raw stream bytes to the parser in chosen chunks and checks which events come out and which
 * chunk completed each one. The table's rows run through one helper that gives all chunks of a row
 * to the same parser, so an unfinished block must survive from one call to the next. Other tests
 * feed a parser directly to see its malformed flag and its count of buffered bytes, which the
 * helper does not pass on.
 */
#include "core/services/sse/sse_parser.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Events = QList<SseMessage>;

namespace {

// An argument of {} means the field was absent; an empty string means it was there with no value.
// The rows rely on the two being different.
SseMessage sseEvent(std::optional<QString> id, std::optional<QString> name,
                    std::optional<QString> data) {
    return SseMessage{std::move(id), std::move(name), std::move(data)};
}

// Feeds the chunks one after another; the events as they came, with the chunk count at which
// each arrived.
QList<std::pair<int, SseMessage>> feedAll(const QList<QByteArray>& chunks) {
    SseParser parser;
    QList<std::pair<int, SseMessage>> out;
    for (int i = 0; i < chunks.size(); ++i) {
        // i + 1 is the number of chunks fed so far: an event completed by the second chunk is
        // noted with 2, and a chunk that completes nothing adds no entry.
        for (const SseMessage& message : parser.feed(chunks[i]).events)
            out.append({i + 1, message});
    }
    return out;
}

} // namespace

// The stream's text cut into events, whatever the network's chunks.
class SseParserTest : public QObject {
    Q_OBJECT
private slots:
    void blocks_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<Events>("events");
        // One number for each expected event, in the same order, counted from 1.
        QTest::addColumn<QList<int>>("arrivals");
        const QByteArray json = R"({"buyer_id":1,"last_message":"Halo"})";
        const SseMessage full = sseEvent(u"7"_s, u"message"_s, QString::fromUtf8(json));
        const QByteArray block = "id: 7\nevent: message\ndata: " + json + "\n\n";

        QTest::newRow("one block") << QList<QByteArray>{block} << Events{full} << QList<int>{1};
        QTest::newRow("split inside the event line")
            << QList<QByteArray>{"id: 7\nev", "ent: message\ndata: " + json + "\n\n"}
            << Events{full} << QList<int>{2};
        QTest::newRow("split between the two line feeds")
            << QList<QByteArray>{"id: 7\nevent: message\ndata: " + json + "\n", "\n"}
            << Events{full} << QList<int>{2};
        // Data lines of one block are joined with nothing between them: a and b give ab.
        QTest::newRow("no end yet, then the end")
            << QList<QByteArray>{"data: a", "\ndata: b", "\n\n"}
            << Events{sseEvent({}, {}, u"ab"_s)} << QList<int>{3};
        // "é" is C3 A9 and "😀" F0 9F 98 80: each cut between its bytes.
        QTest::newRow("split inside a two-byte character")
            << QList<QByteArray>{"data: caf\xC3", "\xA9\n\n"}
            << Events{sseEvent({}, {}, QString::fromUtf8("caf\xC3\xA9"))} << QList<int>{2};
        QTest::newRow("split inside a four-byte character, three chunks")
            << QList<QByteArray>{"data: \xF0\x9F", "\x98", "\x80!\n\n"}
            << Events{sseEvent({}, {}, QString::fromUtf8("\xF0\x9F\x98\x80!"))} << QList<int>{3};
        QTest::newRow("two blocks in one chunk, a third begun")
            << QList<QByteArray>{"data: 1\n\ndata: 2\n\ndata: 3", "\n\n"}
            << Events{sseEvent({}, {}, u"1"_s), sseEvent({}, {}, u"2"_s), sseEvent({}, {}, u"3"_s)}
            << QList<int>{1, 1, 2};
        // Unlike the blank blocks of the next row, a comment makes an event, which lets a listener
        // notice a keep-alive.
        QTest::newRow("comment only: an event with nothing")
            << QList<QByteArray>{": keep-alive\n\n"} << Events{sseEvent({}, {}, {})}
            << QList<int>{1};
        QTest::newRow("empty and blank blocks give nothing")
            << QList<QByteArray>{"\n\n\n\n", "  \n\n", "data: x\n\n"}
            << Events{sseEvent({}, {}, u"x"_s)} << QList<int>{3};
        QTest::newRow("later id and event replace earlier ones")
            << QList<QByteArray>{"id: 1\nid: 2\nevent: a\nevent: b\n\n"}
            << Events{sseEvent(u"2"_s, u"b"_s, {})} << QList<int>{1};
        QTest::newRow("values trimmed, unknown lines ignored")
            << QList<QByteArray>{"retry: 10\nevent:  message  \ndata:   x  \n\n"}
            << Events{sseEvent({}, u"message"_s, u"x"_s)} << QList<int>{1};
        QTest::newRow("CRLF line endings")
            << QList<QByteArray>{"id: 7\r\nevent: message\r\ndata: " + json +
                                 "\r\n\r\ndata: y\r\n\r\n"}
            << Events{full, sseEvent({}, {}, u"y"_s)} << QList<int>{1, 1};
        // The CR in chunk 2 already ends the empty line, so a comes out there; the line feed
        // opening chunk 3 belongs to that CR and must not count as a line of its own.
        QTest::newRow("CRLF split between its two bytes")
            << QList<QByteArray>{"data: a\r", "\n\r", "\ndata: b\n\n"}
            << Events{sseEvent({}, {}, u"a"_s), sseEvent({}, {}, u"b"_s)} << QList<int>{2, 3};
        QTest::newRow("CR alone ends lines")
            << QList<QByteArray>{"data: a\r\rdata: b\r\r"}
            << Events{sseEvent({}, {}, u"a"_s), sseEvent({}, {}, u"b"_s)} << QList<int>{1, 1};
        QTest::newRow("an empty data line makes data empty, not absent")
            << QList<QByteArray>{"event: message\ndata:\n\n"}
            << Events{sseEvent({}, u"message"_s, QString(""))} << QList<int>{1};
    }
    void blocks() {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(Events, events);
        QFETCH(QList<int>, arrivals);
        const auto got = feedAll(chunks);
        QCOMPARE(got.size(), events.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            // The texts go first because a mismatch then prints both events; the next comparison
            // checks the values themselves.
            QCOMPARE(got[i].second.toString(), events[i].toString());
            QCOMPARE(got[i].second, events[i]);
            QCOMPARE(got[i].first, arrivals[i]);
        }
    }

    // Byte by byte gives the same events as all at once.
    void byteByByte() {
        const QByteArray stream =
            "id: 1\nevent: message\ndata: {\"t\":\"\xC3\xA9\xF0\x9F\x98\x80\"}"
            "\n\n: ping\n\ndata: a\ndata: b\n\n";
        SseParser whole;
        const Events all = whole.feed(stream).events;
        SseParser parser;
        Events pieces;
        // Each view points at the loop variable, which holds another byte at the next call, so the
        // parser has to copy what it keeps.
        for (char c : stream)
            pieces += parser.feed(QByteArrayView(&c, 1)).events;
        QCOMPARE(pieces, all);
        // The message, the comment and ab; without this count two empty lists would pass as equal.
        QCOMPARE(all.size(), 3);
        QCOMPARE(parser.bufferedBytes(), 0);
    }

    // A block that is not UTF-8 is skipped; the events on both sides of it still arrive.
    void malformedBlockIsSkipped() {
        SseParser parser;
        // C3 needs a following byte from 80 to BF, and the bracket is 28. One flag covers the
        // whole call, and the events around the bad block come back with it.
        const SseParser::Result result = parser.feed("data: ok\n\ndata: \xC3(\n\ndata: later\n\n");
        QVERIFY(result.malformed);
        QCOMPARE(result.events, (Events{sseEvent({}, {}, u"ok"_s), sseEvent({}, {}, u"later"_s)}));
    }

    // A block that never ends is not kept without bound.
    void endlessBlockIsDropped() {
        SseParser parser;
        // Each line has 6 + 65536 + 1 = 65543 bytes and a single line end, so the block never
        // closes. Twenty of them make 1310860 bytes, by which the parser must have given up.
        const QByteArray line = "data: " + QByteArray(64 * 1024, 'x') + "\n";
        bool malformed = false;
        for (int i = 0; i < 20 && !malformed; ++i)
            malformed = parser.feed(line).malformed;
        QVERIFY(malformed);
        QCOMPARE(parser.bufferedBytes(), 0);
        QCOMPARE(parser.feed("data: next\n\n").events, (Events{sseEvent({}, {}, u"next"_s)}));
    }

    // An absent field prints as null, which tells it from an empty one when a comparison fails.
    void textForm() {
        QCOMPARE(sseEvent(u"7"_s, u"message"_s, u"{}"_s).toString(),
                 u"SseMessage(id: 7, event: message, data: {})"_s);
        QCOMPARE(sseEvent({}, {}, {}).toString(),
                 u"SseMessage(id: null, event: null, data: null)"_s);
    }
};

PELNARI_TEST(SseParserTest)
#include "test_sse_parser.moc"
