/*
 * Builds small threads as lists of rows, newest first, and checks how further rows join them, one
 * data row for each case. A case gives the rows shown, the source of the new ones, the copies
 * stored in the box, the incoming rows and the expected result. sourcesMeetTheRowsShown passes
 * them through thread_merge, and for page 1 through FailedMessageMerge too; described then turns
 * the result into short strings to compare. Times are offsets from one fixed start, so no case
 * depends on the day it runs.
 */
#include "cubits/messages/failed_message_merge.h"
#include "cubits/messages/thread_merge.h"
#include "feature/domain/replies/reply_ledger.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

constexpr qint64 buyer = 1;
// Local time, as no zone is given. reply() writes it out as local time and served() as UTC, so
// equal offsets name the same instant in two different texts and must be compared through a parsed
// time.
const QDateTime start(QDate(2026, 12, 1), QTime(10, 0));

// A reply written here: no server id, the client's clock. A failed one lost its answer: the
// server may hold it.
MessageEntity reply(const QString& content, int seconds, qint64 status = MessageEntity::sending,
                    qint64 buyerId = buyer) {
    // Id 0 is how these rows say that the server has given no id yet; described prints it as "0".
    MessageEntity row;
    row.messageId = 0;
    row.content = content;
    row.isOpposite = false;
    row.buyerId = buyerId;
    row.isSendMessage = status;
    row.createdAt = start.addSecs(seconds).toString(Qt::ISODateWithMs);
    // Only a failed reply gets this mark. It keeps the row open to being matched with a copy the
    // server holds; refused() replaces it to close that off.
    if (status == MessageEntity::failed)
        row.logMessage = QStringLiteral("outcome_unknown");
    return row;
}

// A failed reply the service refused.
MessageEntity refused(MessageEntity row) {
    row.logMessage = QStringLiteral("Pesan tidak valid");
    return row;
}

// The row with this attachment.
MessageEntity carrying(MessageEntity row, const QJsonObject& extraInfo) {
    row.extraInfo = extraInfo;
    return row;
}

// A picture picked here whose upload gave no address: it never finished.
MessageEntity notUploaded(MessageEntity row) {
    row.imagePath = QStringLiteral("/tmp/foto.png");
    // There is no image_url here, unlike in the server's picture row it is tested against, so
    // nothing ties the two pictures together.
    row.extraInfo = QJsonObject{{"attachment_type", 2}};
    return row;
}

// A row of the server, its time in UTC as the backend writes it.
MessageEntity served(qint64 id, const QString& content, int seconds, bool fromBuyer = false,
                     qint64 buyerId = buyer) {
    // The send status is left unset, so described falls through to "sent" for our own rows that
    // come from the server.
    MessageEntity row;
    row.messageId = id;
    row.content = content;
    row.isOpposite = fromBuyer;
    row.buyerId = buyerId;
    // Qt::ISODate drops the milliseconds: a server time is cut to its whole second, while a
    // reply's time keeps them.
    row.createdAt = start.addSecs(seconds).toUTC().toString(Qt::ISODate);
    return row;
}

// Written when the newest server message its thread held had this id.
MessageEntity sentAfter(MessageEntity row, qint64 newestId) {
    row.sentAfterId = newestId;
    return row;
}

// Confirmed: the server's id, the client's created-at (`milliseconds` into its second).
MessageEntity withId(MessageEntity row, qint64 id, qint64 status, int milliseconds = 0) {
    row.messageId = id;
    row.isSendMessage = status;
    // With 0 the created-at text stays exactly as reply() wrote it, which the outcome cases need
    // to find their row again.
    if (milliseconds)
        row.createdAt =
            thread_merge::timeOf(row.createdAt).addMSecs(milliseconds).toString(Qt::ISODateWithMs);
    return row;
}

// "id text mark", newest first: the mark is "buyer", "sending", "failed" or "sent".
QStringList described(const QList<MessageEntity>& rows) {
    QStringList out;
    for (const MessageEntity& row : rows) {
        // "sent" is the fallback for a status that is neither sending nor failed, an unset one
        // included. The buyer's side is tested first, so a buyer's row is never given a send mark.
        QString mark = QStringLiteral("sent");
        if (row.isOpposite.value_or(false))
            mark = QStringLiteral("buyer");
        else if (row.isSendMessage == MessageEntity::sending)
            mark = QStringLiteral("sending");
        else if (row.isSendMessage == MessageEntity::failed)
            mark = QStringLiteral("failed");
        // Text and mark go in with one arg call, so a "%3" inside the text would not be replaced
        // by the mark. An empty text leaves two spaces, as in "12  sent".
        out.append(QStringLiteral("%1 %2 %3")
                       .arg(row.messageId.value_or(0))
                       .arg(row.content.value_or(QString()), mark));
    }
    return out;
}

// Where the incoming rows come from; the test picks its merge calls by this. It travels through
// the data table as an int and is cast back in the switch.
enum class Source { firstPage, laterPage, realtime, outcome };

} // namespace

// Every way rows of the open thread meet: which rows are one message and where each stands.
class ThreadMergeRuleTest : public QObject {
    Q_OBJECT
private slots:
    // Lists are written newest first, and the order of the expected strings is part of each check.
    // The stored column matters only for firstPage; the other sources leave it empty.
    void sourcesMeetTheRowsShown_data() {
        QTest::addColumn<QList<MessageEntity>>("shown");
        QTest::addColumn<int>("source");
        QTest::addColumn<QList<MessageEntity>>("stored");
        QTest::addColumn<QList<MessageEntity>>("incoming");
        QTest::addColumn<QStringList>("expected");
        using L = QList<MessageEntity>;
        const int realtime = int(Source::realtime);
        const int firstPage = int(Source::firstPage);
        const int laterPage = int(Source::laterPage);
        const int outcome = int(Source::outcome);

        // Text, thread and time nearly agree, one second apart; only the side differs, and that
        // must be enough to keep two rows.
        QTest::newRow("a buyer's ok never takes over our ok being sent")
            << L{reply("ok", 0)} << realtime << L{} << L{served(700, "ok", 1, true)}
            << QStringList{"700 ok buyer", "0 ok sending"};
        QTest::newRow("our echo confirms the row being sent")
            << L{reply("ok", 0)} << realtime << L{} << L{served(701, "ok", 2)}
            << QStringList{"701 ok sent"};
        // The echo's time is 09:58:30, 90 seconds before the reply's 10:00:00. What still ties
        // them is the id: 701 comes after 700, the newest the thread held when the reply was
        // written.
        QTest::newRow("our echo confirms a row sent after the thread's newest, whatever the clocks")
            << L{sentAfter(reply("ok", 0), 700)} << realtime << L{} << L{served(701, "ok", -90)}
            << QStringList{"701 ok sent"};
        // Here no sentAfterId is given, so the hour between 10:00 and 11:00 has to keep the equal
        // texts apart.
        QTest::newRow("our ok an hour later is another message")
            << L{reply("ok", 0)} << realtime << L{} << L{served(702, "ok", 3600)}
            << QStringList{"702 ok sent", "0 ok sending"};
        QTest::newRow("an echo for another buyer stays apart")
            << L{reply("ok", 0)} << realtime << L{} << L{served(703, "ok", 1, false, 2)}
            << QStringList{"703 ok sent", "0 ok sending"};
        // Both rows could be meant by the echo. The one at second 20 is still waiting for its
        // answer and takes id 704; the failed one at second 0 stays as it was.
        QTest::newRow("an echo confirms the row being sent before a failed one")
            << L{reply("ok", 20), reply("ok", 0, MessageEntity::failed)} << realtime << L{}
            << L{served(704, "ok", 21)} << QStringList{"704 ok sent", "0 ok failed"};
        // The echo replaces the lower row in place. It stays below the other although its new
        // time, second 21, is later than that row's second 20.
        QTest::newRow("of two rows being sent the older is echoed first")
            << L{reply("ok", 20), reply("ok", 0)} << realtime << L{} << L{served(705, "ok", 21)}
            << QStringList{"0 ok sending", "705 ok sent"};
        // Each text names its minute. Id 39 arrives last but was sent at minute 2, so it goes
        // between minute 3 and the failed reply at minute 1, not on top.
        QTest::newRow("a message the stream delivers late stands by its send time")
            << L{served(41, "pukul 5", 5 * 60, true), served(40, "pukul 3", 3 * 60),
                 reply("pukul 1", 60, MessageEntity::failed)}
            << realtime << L{} << L{served(39, "pukul 2", 2 * 60, true)}
            << QStringList{"41 pukul 5 buyer", "40 pukul 3 sent", "39 pukul 2 buyer",
                           "0 pukul 1 failed"};
        QTest::newRow("of two sent at one moment the higher id stands above")
            << L{served(50, "a", 0, true)} << realtime << L{} << L{served(51, "b", 0, true)}
            << QStringList{"51 b buyer", "50 a buyer"};
        // The reply stands at 10:00:00.700 and the answer at 10:00:00 with its milliseconds cut
        // off. Compared as they are, the answer would sort below the reply it answers.
        QTest::newRow("a buyer's answer in the second of our reply stands above it")
            << L{withId(reply("siap", 0), 60, MessageEntity::sent, 700)} << realtime << L{}
            << L{served(61, "makasih", 0, true)} << QStringList{"61 makasih buyer", "60 siap sent"};
        // The row already has id 706 but is still marked sending. The lookup is made with id 0, so
        // it must succeed without the ids being equal.
        QTest::newRow("an outcome finds its row after the echo gave it an id")
            << L{withId(reply("ok", 0), 706, MessageEntity::sending)} << outcome << L{}
            << L{withId(reply("ok", 0), 706, MessageEntity::sent)} << QStringList{"706 ok sent"};
        // The texts are equal, so the created-at decides: the outcome carries second 0 and belongs
        // to the lower row, not to the one at second 20.
        QTest::newRow("an outcome of two equal texts finds its own")
            << L{reply("ok", 20), reply("ok", 0)} << outcome << L{}
            << L{withId(reply("ok", 0), 707, MessageEntity::sent)}
            << QStringList{"0 ok sending", "707 ok sent"};

        // The box copy is still marked sending, and the thread shows that same send, so it is
        // neither doubled nor turned into a failure. Compare the case of the copy cut off, where
        // nothing is shown for it.
        QTest::newRow("a reply sent while page 1 loads, with its box copy, shows once")
            << L{reply("halo", 0)} << firstPage << L{reply("halo", 0)}
            << L{served(10, "kak", -60, true)} << QStringList{"0 halo sending", "10 kak buyer"};
        QTest::newRow("page 1 holds the copy of a reply sent while it loaded")
            << L{reply("halo", 0)} << firstPage << L{reply("halo", 0)}
            << L{served(11, "halo", 1), served(10, "kak", -60, true)}
            << QStringList{"11 halo sent", "10 kak buyer"};
        // The failure has the outcome_unknown mark and the server row follows 3 seconds later, so
        // it counts as delivered and only the server's row is left.
        QTest::newRow("a stored failure delivered after all leaves the thread")
            << L{} << firstPage << L{reply("ok", 0, MessageEntity::failed)}
            << L{served(12, "ok", 3), served(10, "kak", -60, true)}
            << QStringList{"12 ok sent", "10 kak buyer"};
        // One server row may use up just one of the two failures. The expected strings carry no
        // time, so they do not tell which of them stays.
        QTest::newRow("one delivered copy confirms one failure")
            << L{} << firstPage
            << L{reply("ok", 0, MessageEntity::failed), reply("ok", 30, MessageEntity::failed)}
            << L{served(13, "ok", 31)} << QStringList{"13 ok sent", "0 ok failed"};
        // The same rows as in the delivered case but for the log message: a refusal is a known
        // answer, so an equal text sent later is a new message.
        QTest::newRow("a refused reply is never delivered by a later own copy")
            << L{} << firstPage << L{refused(reply("ok", 0, MessageEntity::failed))}
            << L{served(12, "ok", 3)} << QStringList{"12 ok sent", "0 ok failed"};
        // Order cards have an empty text here, so the order_id in the attachment is all that can
        // tell two of them apart.
        const QJsonObject order1{{"attachment_type", 4}, {"order_id", "INV/1"}};
        const QJsonObject order2{{"attachment_type", 4}, {"order_id", "INV/2"}};
        QTest::newRow("another order is not the copy of a failed order card")
            << L{} << firstPage << L{carrying(reply("", 0, MessageEntity::failed), order1)}
            << L{carrying(served(12, "", 3), order2)} << QStringList{"12  sent", "0  failed"};
        QTest::newRow("the same order is the copy of a failed order card")
            << L{} << firstPage << L{carrying(reply("", 0, MessageEntity::failed), order1)}
            << L{carrying(served(12, "", 3), order1)} << QStringList{"12  sent"};
        QTest::newRow("a picture whose upload never ended has no copy")
            << L{} << firstPage << L{notUploaded(reply("", 0, MessageEntity::failed))}
            << L{carrying(served(12, "", 3),
                          QJsonObject{{"attachment_type", 2}, {"image_url", "uploads/1-a.png"}})}
            << QStringList{"12  sent", "0  failed"};
        // Shown on its own, with no send standing for it, it may be the failure's copy.
        QTest::newRow("a page row the thread shows may be the copy of a stored failure")
            << L{served(12, "ok", 3)} << firstPage << L{reply("ok", 0, MessageEntity::failed)}
            << L{served(12, "ok", 3)} << QStringList{"12 ok sent"};
        // The stored row says sending, yet the thread shows no send for it, so it comes out as
        // failed instead of waiting forever.
        QTest::newRow("a write-ahead copy cut off shows failed")
            << L{} << firstPage << L{reply("ok", 0)} << L{served(10, "kak", -60, true)}
            << QStringList{"0 ok failed", "10 kak buyer"};
        QTest::newRow("failures stand by their time among the page")
            << L{} << firstPage
            << L{reply("pukul 14", 14 * 60, MessageEntity::failed),
                 reply("pukul 9", 9 * 60, MessageEntity::failed)}
            << L{served(21, "pukul 16", 16 * 60, true), served(20, "pukul 10", 10 * 60, true)}
            << QStringList{"21 pukul 16 buyer", "0 pukul 14 failed", "20 pukul 10 buyer",
                           "0 pukul 9 failed"};
        // The failure at minute 9 was the lowest row until the later page brought minute 10. It is
        // already among the rows shown, so withPage has to move it without the box's help.
        QTest::newRow("an older failure moves below a later page's newer rows")
            << L{served(21, "pukul 16", 16 * 60, true),
                 reply("pukul 9", 9 * 60, MessageEntity::failed)}
            << laterPage << L{} << L{served(20, "pukul 10", 10 * 60, true)}
            << QStringList{"21 pukul 16 buyer", "20 pukul 10 buyer", "0 pukul 9 failed"};
        // Id 30 is both shown and on the page, as when pages overlap; only id 29 is added.
        QTest::newRow("a row the page repeats is one row")
            << L{served(30, "x", 0, true)} << laterPage << L{}
            << L{served(30, "x", 0, true), served(29, "y", -5, true)}
            << QStringList{"30 x buyer", "29 y buyer"};
    }
    void sourcesMeetTheRowsShown() {
        QFETCH(QList<MessageEntity>, shown);
        QFETCH(int, source);
        QFETCH(QList<MessageEntity>, stored);
        QFETCH(QList<MessageEntity>, incoming);
        QList<MessageEntity> rows = shown;
        switch (Source(source)) {
        case Source::firstPage: {
            // Nothing is recorded in this ledger, so the box is judged from the stored and
            // incoming rows alone.
            const ReplyLedger ledger;
            const FailedMessageMerge box = FailedMessageMerge::of(ledger, buyer, stored, incoming);
            // The page goes in first, so that the stored failures that remain find their places
            // among its rows.
            rows = thread_merge::withStored(thread_merge::withPage(rows, incoming), box.shown);
            break;
        }
        case Source::laterPage:
            rows = thread_merge::withPage(rows, incoming);
            break;
        case Source::realtime:
        case Source::outcome:
            // A message that is one of the rows takes its place; another one stands by its
            // send time. An outcome looks for its row as it was written here, without an id.
            for (const MessageEntity& message : incoming) {
                // A copy is changed for the lookup only; the row put into the thread is the
                // message itself, with its real id.
                MessageEntity probe = message;
                if (Source(source) == Source::outcome)
                    probe.messageId = 0;
                const qsizetype at = thread_merge::indexOfSame(rows, probe);
                if (at >= 0)
                    rows[at] = message;
                else if (Source(source) == Source::realtime)
                    rows = thread_merge::withArrival(rows, message);
                else
                    rows.prepend(message);
            }
            break;
        }
        QTEST(described(rows), "expected");
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this source file.
PELNARI_TEST(ThreadMergeRuleTest)
#include "test_thread_merge_rule.moc"
