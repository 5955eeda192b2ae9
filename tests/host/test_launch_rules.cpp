/*
 * Checks the small rules a launch depends on, by calling them directly with fixed input and
 * comparing the result. Text conversion, window scaling and link choice run from tables of rows,
 * while the hand-over frame is encoded and then fed to a Reader as a receiver would get it. Frames
 * that encode() would not produce are put together by hand with header(), so that the reader's
 * refusals can be tested apart from the sender's.
 */
#include "core/exit_codes.h"
#include "core/hand_over_frame.h"
#include "core/launch_arguments.h"
#include "core/platform/link_source.h"
#include "core/utf16_to_utf8.h"
#include "core/window_request.h"
#include "support/test_registry.h"

#include <QTest>
#include <QtEndian>

// Lets WindowRect be stored as a test table column and fetched again by type.
Q_DECLARE_METATYPE(WindowRect)

namespace {

// Zeroes a whole header and writes the length at its start, most significant byte first: header(2)
// begins with 00 00 00 02. It does not check the length, so a test can announce more than the
// limit.
QByteArray header(quint32 payloadBytes) {
    QByteArray bytes(handOverFrame::headerBytes, '\0');
    qToBigEndian(payloadBytes, bytes.data());
    return bytes;
}

} // namespace

// The host's rules that need no process or window: text conversion, window size, arguments,
// the hand-over's bytes and its limit, exit codes, and which argument is a link.
class LaunchRulesTest : public QObject {
    Q_OBJECT
private slots:
    // The isNull column is needed because an empty QString still yields a valid pointer to a
    // terminator; a null pointer has to be passed on purpose.
    void utf16ToUtf8IsStrict_data() {
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("null") << true << QString() << QByteArray();
        QTest::newRow("empty") << false << QString() << QByteArray();
        QTest::newRow("ascii") << false << QStringLiteral("pnchat://x") << QByteArray("pnchat://x");
        QTest::newRow("two bytes") << false << QStringLiteral(u"é") << QByteArray("\xC3\xA9");
        QTest::newRow("three bytes") << false << QStringLiteral(u"€") << QByteArray("\xE2\x82\xAC");
        // U+1F600 is two UTF-16 units, D83D and DE00, which must join into one sequence of four
        // bytes.
        QTest::newRow("surrogate pair")
            << false << QString::fromUcs4(U"\U0001F600") << QByteArray("\xF0\x9F\x98\x80");
        // One unpaired surrogate empties the whole result: the valid "a" beside it is dropped too,
        // rather than a partial text being returned.
        QTest::newRow("lone high surrogate")
            << false << QString(QChar(0xD83D)) + QStringLiteral("a") << QByteArray();
        QTest::newRow("lone low surrogate")
            << false << QStringLiteral("a") + QString(QChar(0xDE00)) << QByteArray();
        QTest::newRow("high surrogate at the end")
            << false << QString(QChar(0xD83D)) << QByteArray();
    }
    void utf16ToUtf8IsStrict() {
        QFETCH(bool, isNull);
        QFETCH(QString, text);
        QFETCH(QByteArray, utf8);
        // Keeps the units alive during the call, since the converter gets a bare pointer into
        // them.
        const std::u16string units = text.toStdU16String();
        const std::string out = utf16ToUtf8(isNull ? nullptr : units.c_str());
        QCOMPARE(QByteArray::fromStdString(out), utf8);
    }

    // The factor is dpi / 96. At 120 it is 1.25, so 900 becomes 1125, 600 becomes 750, and 10
    // becomes 12.5, cut to 12. At 144 it is 1.5, so 10 becomes 15.
    void windowScalesWithTheScreenDensity_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<WindowRect>("native");
        QTest::newRow("96") << 96 << WindowRect{10, 10, 900, 600};
        QTest::newRow("120, 12.5 truncated") << 120 << WindowRect{12, 12, 1125, 750};
        QTest::newRow("144") << 144 << WindowRect{15, 15, 1350, 900};
    }
    void windowScalesWithTheScreenDensity() {
        QFETCH(int, dpi);
        QFETCH(WindowRect, native);
        QVERIFY(windowRequest::scaledForDpi(windowRequest::logical, dpi) == native);
    }

    void launchArgumentsFollowTheProgramPath() {
        const char* programOnly[] = {"pelnari_chat"};
        QVERIFY(collectLaunchArguments(1, programOnly).empty());
        // With a count of zero the array may be null, so it must not be read, not even to skip the
        // program path.
        QVERIFY(collectLaunchArguments(0, nullptr).empty());
        const char* withLink[] = {"pelnari_chat", "pnchat://active?key=abc", "",
                                  "\xF0\x9F\x98\x80"};
        // The empty argument keeps its place, and the UTF-8 bytes pass through unchanged.
        const std::vector<std::string> expected{"pnchat://active?key=abc", "", "\xF0\x9F\x98\x80"};
        QVERIFY(collectLaunchArguments(4, withLink) == expected);
    }

    void exitCodes() {
        QCOMPARE(exitCodes::normalEnd, 0);
        // Handing over and failing to start share the value 1, so a caller cannot tell them apart
        // by the code alone.
        QCOMPARE(exitCodes::handedOver, 1);
        QCOMPARE(exitCodes::startFailed, 1);
    }

    void handOverRoundTripsArgumentsByteByByte() {
        // The empty argument in the middle must survive, and the last one has characters of
        // several bytes, which the single-byte feeding splits.
        const QStringList arguments{QStringLiteral("pnchat://active?key=abc"), QString(),
                                    QStringLiteral(u"ä😀")};
        const std::optional<QByteArray> frame = handOverFrame::encode(arguments);
        QVERIFY(frame);
        handOverFrame::Reader reader;
        // Stops one byte short of the end, so the reader must ask for more at each step, within
        // the header as well as the payload.
        for (qsizetype i = 0; i + 1 < frame->size(); ++i)
            QCOMPARE(reader.feed(frame->mid(i, 1)), handOverFrame::Reader::Status::needMore);
        QCOMPARE(reader.feed(frame->right(1)), handOverFrame::Reader::Status::complete);
        QCOMPARE(reader.arguments(), arguments);

        handOverFrame::Reader none;
        // A launch without arguments is a complete hand-over with an empty list, not an error.
        QCOMPARE(none.feed(*handOverFrame::encode({})), handOverFrame::Reader::Status::complete);
        QVERIFY(none.arguments().isEmpty());
    }

    void handOverIsBounded() {
        // Exactly the limit passes; one byte more is refused by sender and receiver alike.
        const QString fits(handOverFrame::maxPayloadBytes - 1, QLatin1Char('a'));
        // Each "a" takes one byte and the zero byte that ends an argument takes another, so
        // maxPayloadBytes - 1 letters fill the payload exactly.
        QVERIFY(handOverFrame::encode({fits}));
        QVERIFY(!handOverFrame::encode({fits + QLatin1Char('a')}));

        handOverFrame::Reader tooLong;
        // The header alone is enough for a refusal; no payload byte has been fed yet.
        QCOMPARE(tooLong.feed(header(handOverFrame::maxPayloadBytes + 1)),
                 handOverFrame::Reader::Status::refused);
        QVERIFY(tooLong.arguments().isEmpty());

        handOverFrame::Reader trailing;
        // The header announces two bytes, "a" and its zero, but a third follows. The explicit size
        // 3 is needed because the literal would otherwise end at the zero.
        QCOMPARE(trailing.feed(header(2) + QByteArray("a\0b", 3)),
                 handOverFrame::Reader::Status::refused);

        handOverFrame::Reader unterminated;
        // The length is right, but the payload does not end with a zero byte, so the last argument
        // is incomplete.
        QCOMPARE(unterminated.feed(header(2) + QByteArray("ab")),
                 handOverFrame::Reader::Status::refused);
    }

    void linkIsTheFirstPnchatArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QUrl>("link");
        QTest::newRow("none") << QStringList() << QUrl();
        QTest::newRow("only link") << QStringList{QStringLiteral("pnchat://active?key=abc")}
                                   << QUrl(QStringLiteral("pnchat://active?key=abc"));
        // The flag is skipped and the first of two links wins. The scheme matches in any case, and
        // the resulting url has it in lower case.
        QTest::newRow("after a flag")
            << QStringList{QStringLiteral("--verbose"),
                           QStringLiteral("PNCHAT://reset-password?key=k"),
                           QStringLiteral("pnchat://second")}
            << QUrl(QStringLiteral("pnchat://reset-password?key=k"));
        // The scheme must match as a whole: "pnchatx" merely starts with the same letters, and a
        // path that ends in the name has no scheme.
        QTest::newRow("other schemes")
            << QStringList{QStringLiteral("https://x.test/?a=1"), QStringLiteral("pnchatx://a"),
                           QStringLiteral("/tmp/pnchat")}
            << QUrl();
    }
    void linkIsTheFirstPnchatArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(QUrl, link);
        QCOMPARE(LinkSource::linkIn(arguments), link);
    }
};

PELNARI_TEST(LaunchRulesTest)
#include "test_launch_rules.moc"
