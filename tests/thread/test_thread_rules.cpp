/*
 * Checks the decisions behind a thread's rows as plain functions, with no window or backend. Cases
 * build MessageEntity values, pass them to ThreadRow::build, ThreadRow::rebuild or a thread_rules
 * function, and compare the outcome. Today's date and the time zone are arguments, so results
 * don't depend on the machine's clock or zone. Lists run from the bottom of the thread upwards:
 * index 0 is the lowest row, and the neighbour above index i is i + 1. Apart from the rebuild
 * case, each test reads its inputs and expectations from the table in its _data slot, by column
 * name.
 */
#include "feature/domain/entities/message/message_entity.h"
#include "support/test_registry.h"
#include "thread/thread_row.h"
#include "thread/thread_rules.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A fixed offset of 25200 seconds, UTC+7, which needs no time zone database and has no daylight
// saving.
const QTimeZone jakarta(7 * 3600);

// The baseline is a delivered message with a server id and no pending update, which gives the
// plain "sent" look. Cases change only the fields they are about. Every message gets id 1, so a
// case that needs distinct ids must set them itself.
MessageEntity ruleMessage(const QString& createdAt, bool opposite = false) {
    MessageEntity message;
    message.messageId = 1;
    message.createdAt = createdAt;
    message.isOpposite = opposite;
    message.isDelivered = true;
    message.isNeedUpdate = false;
    return message;
}

} // namespace

// The thread's decisions: titles, bubbles, status lines and paging.
class ThreadRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Creation times newest first; a title stands above each message whose upper neighbour
    // falls on another day, and above the topmost.
    void dayTitles_data() {
        // The two lists run in parallel: titles[i] is the flag expected for createdAt[i]. The last
        // entry has no upper neighbour, so its flag is true in every row.
        QTest::addColumn<QStringList>("createdAt");
        QTest::addColumn<QList<bool>>("titles");
        QTest::newRow("one day") << QStringList{"2024-06-03T10:02:00+07:00",
                                                "2024-06-03T10:01:00+07:00",
                                                "2024-06-03T08:00:00+07:00"}
                                 << QList<bool>{false, false, true};
        // One minute separates 00:00 on 3 June (index 2) from 23:59 on 2 June (index 3), so index
        // 2 opens a new day.
        QTest::newRow("three of today under two of yesterday")
            << QStringList{"2024-06-03T10:00:00+07:00", "2024-06-03T09:00:00+07:00",
                           "2024-06-03T00:00:00+07:00", "2024-06-02T23:59:00+07:00",
                           "2024-06-02T08:00:00+07:00"}
            << QList<bool>{false, false, true, false, true};
        // Only direct neighbours are compared, so a day that comes back gets a second title: 3, 2
        // and 3 June give three.
        QTest::newRow("alternating days")
            << QStringList{"2024-06-03T10:00:00+07:00", "2024-06-02T10:00:00+07:00",
                           "2024-06-03T09:00:00+07:00"}
            << QList<bool>{true, true, true};
        // The failed message carries a time without an offset. Noon stays on 2 June whether it is
        // taken as Jakarta time or as UTC, which would be 19:00 in Jakarta. It sits under a
        // message of 3 June, so it needs its own title.
        QTest::newRow("failed message of yesterday kept below today's")
            << QStringList{"2024-06-02T12:00:00.000", "2024-06-03T10:00:00+07:00",
                           "2024-06-03T09:00:00+07:00"}
            << QList<bool>{true, false, true};
        // 17:30Z is 00:30 on 3 June in Jakarta and 16:30Z is 23:30 on 2 June. Split by UTC, both
        // would fall on 2 June and the first flag would be false.
        QTest::newRow("local midnight, not UTC, splits days")
            << QStringList{"2024-06-02T17:30:00Z", "2024-06-02T16:30:00Z"}
            << QList<bool>{true, true};
        // An empty and an unparsable time count as the same day, so index 0 gets no title. Index 1
        // gets one because its upper neighbour has a real date.
        QTest::newRow("unreadable times group together")
            << QStringList{"", "kemarin", "2024-06-03T09:00:00+07:00"}
            << QList<bool>{false, true, true};
    }
    void dayTitles() {
        QFETCH(QStringList, createdAt);
        QFETCH(QList<bool>, titles);
        QList<MessageEntity> messages;
        for (const QString& at : createdAt)
            messages.append(ruleMessage(at));
        QList<bool> placed;
        for (const ThreadRow& row : ThreadRow::build(messages, QDate(2024, 6, 3), jakarta))
            placed.append(row.showDayTitle);
        // Comparing whole lists also checks that build returns one row per message, in the same
        // order.
        QCOMPARE(placed, titles);
    }

    // A rebuild keeps the row objects of unchanged messages, makes new ones for changed
    // messages, and moves day titles and labels as new messages and a new day come.
    void rebuildKeepsUnchangedRows() {
        QList<MessageEntity> messages{ruleMessage(u"2024-06-03T10:00:00+07:00"_s),
                                      ruleMessage(u"2024-06-03T09:00:00+07:00"_s),
                                      ruleMessage(u"2024-06-02T09:00:00+07:00"_s)};
        // Gives the ids 10, 9 and 8, newest first, so the message added later can continue with
        // 11.
        for (int i = 0; i < messages.size(); ++i)
            messages[i].messageId = 10 - i;
        // An empty previous list leaves nothing to reuse. Index 1, the older message of 3 June,
        // carries that day's title because 2 June lies above it.
        const RowList<ThreadRow> first =
            ThreadRow::rebuild(messages, QDate(2024, 6, 3), {}, jakarta);
        QCOMPARE(first.at(1).showDayTitle, true);

        // The middle message changes; a message of the next day arrives.
        messages[1].content = u"diubah"_s;
        MessageEntity next = ruleMessage(u"2024-06-04T08:00:00+07:00"_s);
        next.messageId = 11;
        messages.prepend(next);
        // Today stays 3 June although the new message is dated 4 June, so label changes can't blur
        // this step. The prepended message shifts the others by one: index 1 here was index 0 in
        // first.
        const RowList<ThreadRow> second =
            ThreadRow::rebuild(messages, QDate(2024, 6, 3), first, jakarta);
        QCOMPARE(second.size(), 4);
        QCOMPARE(second.at(0).showDayTitle, true);
        // The row is reused although its index moved from 0 to 1, so reuse can't depend on
        // position.
        QVERIFY(second.sameRow(1, first, 0));
        QVERIFY(!second.sameRow(2, first, 1));
        QCOMPARE(second.at(2).content, u"diubah"_s);
        QVERIFY(second.sameRow(3, first, 2));

        // The oldest message of a day goes: the next one of that day takes its title.
        messages.removeAt(2);
        const RowList<ThreadRow> third =
            ThreadRow::rebuild(messages, QDate(2024, 6, 3), second, jakarta);
        // The ids are now 11, 10 and 8. Message 10 itself is unchanged, but its upper neighbour is
        // now from 2 June, so it gains a title. A reused row would still lack it, hence a new
        // object.
        QVERIFY(!third.sameRow(1, second, 1));
        QCOMPARE(third.at(1).showDayTitle, true);
        QVERIFY(third.sameRow(2, second, 3));

        // The next day: today's labels become yesterday's.
        const RowList<ThreadRow> fourth =
            ThreadRow::rebuild(messages, QDate(2024, 6, 4), third, jakarta);
        // Only the date passed in moves on. Message 10 of 3 June turns from today into yesterday,
        // and message 11 of 4 June from a plain date into today, so a changed label alone also
        // forces a new row.
        QCOMPARE(fourth.at(1).dayLabel, int(ThreadRow::yesterdayLabel));
        QCOMPARE(fourth.at(0).dayLabel, int(ThreadRow::todayLabel));
        QVERIFY(!fourth.sameRow(1, third, 1));
        const QList<ThreadRow> fresh = ThreadRow::build(messages, QDate(2024, 6, 4), jakarta);
        // Reuse must never alter the outcome: after three incremental steps the rows equal those
        // of a build from scratch.
        QCOMPARE(fourth.toList(), fresh);
    }

    void dayTitle_data() {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("date");
        // Ten past midnight in Jakarta is 17:10 UTC on 2 June, so a label taken from the UTC day
        // would say yesterday.
        QTest::newRow("today") << "2024-06-03T00:10:00+07:00" << int(ThreadRow::todayLabel)
                               << "03-06-2024";
        QTest::newRow("yesterday")
            << "2024-06-02T23:50:00+07:00" << int(ThreadRow::yesterdayLabel) << "02-06-2024";
        QTest::newRow("two days ago")
            << "2024-06-01T12:00:00+07:00" << int(ThreadRow::dayDateLabel) << "01-06-2024";
        // A future day must not pass for today or yesterday; only a difference of exactly zero or
        // one day back gets a word.
        QTest::newRow("tomorrow shows its date")
            << "2024-06-04T08:00:00+07:00" << int(ThreadRow::dayDateLabel) << "04-06-2024";
        // Without a readable time the label falls back to the date kind with an empty date.
        QTest::newRow("no time") << "" << int(ThreadRow::dayDateLabel) << "";
    }
    void dayTitle() {
        QFETCH(QString, createdAt);
        QFETCH(int, label);
        QFETCH(QString, date);
        const QList<ThreadRow> rows =
            ThreadRow::build({ruleMessage(createdAt)}, QDate(2024, 6, 3), jakarta);
        QCOMPARE(rows.at(0).dayLabel, label);
        QCOMPARE(rows.at(0).dayDate, date);
        // A single message is also the topmost one, so it carries a title in each row, even when
        // its time is missing.
        QVERIFY(rows.at(0).showDayTitle);
    }

    void bubble_data() {
        QTest::addColumn<bool>("opposite");
        QTest::addColumn<bool>("needsPerson");
        QTest::addColumn<int>("bubble");
        // The expected values are cast to int because the column is declared as int and Qt Test
        // requires the exact type.
        QTest::newRow("buyer") << true << false << int(ThreadRow::opposite);
        // The sender's side is decided before the flag: needHumanIntervention changes only the
        // seller's own bubbles.
        QTest::newRow("flagged buyer stays the buyer's bubble")
            << true << true << int(ThreadRow::opposite);
        QTest::newRow("flagged own message") << false << true << int(ThreadRow::warning);
        QTest::newRow("own") << false << false << int(ThreadRow::user);
    }
    void bubble() {
        QFETCH(bool, opposite);
        QFETCH(bool, needsPerson);
        QFETCH(int, bubble);
        MessageEntity message = ruleMessage(QStringLiteral("2024-06-03T09:00:00+07:00"), opposite);
        message.needHumanIntervention = needsPerson;
        QCOMPARE(static_cast<int>(thread_rules::bubbleOf(message)), bubble);
    }

    // Status line, icon and the flags behind the banner and the actions of own messages.
    void ownStatus_data() {
        QTest::addColumn<MessageEntity>("message");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("undelivered");
        // The variants below are copies of this message, so each row differs from "sent" only in
        // the fields set for it.
        const MessageEntity sent = ruleMessage(QStringLiteral("2024-06-03T09:41:00+07:00"));
        const QString check = QStringLiteral("assets/svg/ic_check_chats.svg");
        const QString pending = QStringLiteral("assets/svg/ic_checklist_delivered.svg");
        const QString cross = QStringLiteral("assets/svg/ic_close_red.svg");

        QTest::newRow("sent") << sent << int(ThreadRow::shownStatus) << check << false << false;
        MessageEntity echo = sent;
        echo.isNeedUpdate = true;
        QTest::newRow("waiting for its echo")
            << echo << int(ThreadRow::shownStatus) << pending << false << false;
        // An id of 0 stands for a message the server hasn't numbered yet; it shows the same
        // pending icon as one waiting for its echo.
        MessageEntity noId = sent;
        noId.messageId = 0;
        QTest::newRow("no server id yet")
            << noId << int(ThreadRow::shownStatus) << pending << false << false;
        // Progress shows in the status line alone; the icon stays the plain check.
        MessageEntity sending = sent;
        sending.isSendMessage = MessageEntity::sending;
        QTest::newRow("sending") << sending << int(ThreadRow::sendingStatus) << check << false
                                 << false;
        // A value of 0 means a request is under way, not an unset field: the untouched baseline
        // shows neither status. With both fields at 0, resending takes precedence.
        MessageEntity resending = sent;
        resending.resendStatus = 0;
        resending.deleteStatus = 0;
        QTest::newRow("resend wins over delete")
            << resending << int(ThreadRow::sendingStatus) << check << false << false;
        MessageEntity deleting = sent;
        deleting.deleteStatus = 0;
        QTest::newRow("deleting") << deleting << int(ThreadRow::deletingStatus) << check << false
                                  << false;
        // A failed send counts as undelivered even though isDelivered is still true here, and it
        // alone gets the red cross.
        MessageEntity failed = sent;
        failed.isSendMessage = MessageEntity::failed;
        failed.logMessage = QStringLiteral("no_internet");
        QTest::newRow("failed") << failed << int(ThreadRow::shownStatus) << cross << true << true;
        MessageEntity notDelivered = sent;
        notDelivered.isDelivered = false;
        QTest::newRow("undelivered without a reason is not failed")
            << notDelivered << int(ThreadRow::shownStatus) << pending << false << true;
        // Adding the reason turns the same undelivered message into a failed one, but the icon
        // stays pending. The earlier row keeps its own copy, so reusing the variable doesn't
        // affect it.
        notDelivered.logMessage = QStringLiteral("Toko ditutup");
        QTest::newRow("undelivered with a reason is failed")
            << notDelivered << int(ThreadRow::shownStatus) << pending << true << true;
    }
    void ownStatus() {
        QFETCH(MessageEntity, message);
        QFETCH(int, status);
        QFETCH(QString, icon);
        QFETCH(bool, failed);
        QFETCH(bool, undelivered);
        const ThreadRow row = ThreadRow::build({message}, QDate(2024, 6, 3), jakarta).at(0);
        QCOMPARE(row.status, status);
        QCOMPARE(row.statusIcon, icon);
        QCOMPARE(row.failed, failed);
        QCOMPARE(row.undelivered, undelivered);
        // Every variant keeps the creation time 09:41, and no status may change how it is shown.
        QCOMPARE(row.timeText, QStringLiteral("09:41"));
    }

    void senderTitle_data() {
        QTest::addColumn<MessageEntity>("message");
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("name");
        MessageEntity named = ruleMessage(QStringLiteral("2024-06-03T09:00:00+07:00"));
        // The limit is 15 characters. This name has 16, so it is cut to its first 14 plus three
        // dots, 17 in all, while the 15 characters of the next row stay whole.
        named.senderName = QStringLiteral("Putri Ayu Lestar"); // 16
        QTest::newRow("16 characters") << named << int(ThreadRow::nameTitle) << "Putri Ayu Lest...";
        named.senderName = QStringLiteral("Putri Ayu Lesta"); // 15
        QTest::newRow("15 characters") << named << int(ThreadRow::nameTitle) << "Putri Ayu Lesta";
        // By now the name is the 15-character one, so the remaining rows expect it uncut. With
        // both flags set, the automatic reply wins over the seller centre.
        MessageEntity automatic = named;
        automatic.isAutoReply = true;
        automatic.isSellerCenter = true;
        QTest::newRow("auto reply from the seller centre")
            << automatic << int(ThreadRow::systemTitle) << "Putri Ayu Lesta";
        MessageEntity centre = named;
        centre.isSellerCenter = true;
        QTest::newRow("seller centre")
            << centre << int(ThreadRow::sellerCenterTitle) << "Putri Ayu Lesta";
        // The name is optional; without one the row keeps the name title and holds an empty
        // string.
        MessageEntity nameless = named;
        nameless.senderName.reset();
        QTest::newRow("no name") << nameless << int(ThreadRow::nameTitle) << "";
    }
    void senderTitle() {
        QFETCH(MessageEntity, message);
        QFETCH(int, title);
        QFETCH(QString, name);
        const ThreadRow row = ThreadRow::build({message}, QDate(2024, 6, 3), jakarta).at(0);
        QCOMPARE(row.senderTitle, title);
        // The name is filled in whatever the title kind, so the system and seller centre rows
        // carry it too.
        QCOMPARE(row.senderName, name);
    }

    // The buyer's footer: "SELLER CENTER - 09:05"; content beside a longer footer sits left.
    void buyerFooter_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("sellerCenter");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("left");
        // Content goes left only when it is not empty and shorter than the footer: "Halo kak" has
        // 8 characters against 21 in "SELLER CENTER - 09:05".
        QTest::newRow("short text, seller centre")
            << "Halo kak" << true << "2024-06-03T09:05:00+07:00"
            << "09:05" << true;
        // The message was created at 09:00, yet the time stays empty: a buyer's missing
        // receivedDate isn't replaced by createdAt. The seller centre label alone is still longer
        // than the text.
        QTest::newRow("seller centre without a time") << "Halo kak" << true << ""
                                                      << "" << true;
        QTest::newRow("short text, plain footer") << "Ok" << false << "2024-06-03T09:05:00+07:00"
                                                  << "09:05" << true;
        // Five characters against the five of "09:05": the comparison is strict, so equal lengths
        // don't go left.
        QTest::newRow("text as long as the footer")
            << "Oke!!" << false << "2024-06-03T09:05:00+07:00"
            << "09:05" << false;
        QTest::newRow("empty text") << "" << true << "2024-06-03T09:05:00+07:00"
                                    << "09:05" << false;
        // With no label and no time the footer is empty, and no text can be shorter than that.
        QTest::newRow("no time at all") << "Halo" << false << ""
                                        << "" << false;
    }
    void buyerFooter() {
        QFETCH(QString, content);
        QFETCH(bool, sellerCenter);
        QFETCH(QString, received);
        QFETCH(QString, time);
        QFETCH(bool, left);
        // Created at 09:00 but received at 09:05 in the timed rows, so a footer that read the
        // wrong field would fail the comparison.
        MessageEntity message = ruleMessage(QStringLiteral("2024-06-03T09:00:00+07:00"), true);
        message.content = content;
        message.isSellerCenter = sellerCenter;
        message.receivedDate = received;
        const ThreadRow row = ThreadRow::build({message}, QDate(2024, 6, 3), jakarta).at(0);
        QCOMPARE(row.timeText, time);
        QCOMPARE(row.sellerCenter, sellerCenter);
        QCOMPARE(row.contentOnLeft, left);
    }

    void paging_data() {
        QTest::addColumn<qreal>("extent");
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("lastPage");
        QTest::addColumn<bool>("load");
        const int loaded = int(DataStatusEnum::loaded);
        // An offset of 0 has reached an extent of 0, yet nothing loads: a view that can't scroll
        // is left to the fill rule tested below.
        QTest::newRow("fits the view") << 0.0 << 0.0 << loaded << false << false;
        QTest::newRow("not at the oldest end") << 800.0 << 700.0 << loaded << false << false;
        QTest::newRow("at the oldest end") << 800.0 << 800.0 << loaded << false << true;
        // Overshoot can carry the offset beyond the extent, here 812.5 against 800, so the end has
        // to be tested as reached or passed, not as equal.
        QTest::newRow("past the end while bouncing") << 800.0 << 812.5 << loaded << false << true;
        QTest::newRow("page loading")
            << 800.0 << 800.0 << int(DataStatusEnum::loading) << false << false;
        QTest::newRow("last page") << 800.0 << 800.0 << loaded << true << false;
        // A failed page doesn't block the next attempt; scrolling to the end again is how the user
        // retries.
        QTest::newRow("after a failed page")
            << 800.0 << 800.0 << int(DataStatusEnum::failed) << false << true;
    }
    void paging() {
        QFETCH(qreal, extent);
        QFETCH(qreal, offset);
        QFETCH(int, status);
        QFETCH(bool, lastPage);
        QFETCH(bool, load);
        QCOMPARE(thread_rules::shouldLoadOlder(extent, offset, DataStatusEnum(status), lastPage),
                 load);
    }

    void fillView_data() {
        QTest::addColumn<qreal>("content");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("lastPage");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("load");
        const int loaded = int(DataStatusEnum::loaded);
        // Content of 300 in a view of 600 leaves nothing to scroll, so the scroll rule could never
        // ask for the older page; this rule has to.
        QTest::newRow("short first page, more exist")
            << 300.0 << 3 << loaded << false << false << true;
        QTest::newRow("fills the view") << 900.0 << 30 << loaded << false << false << false;
        QTest::newRow("short and last") << 300.0 << 3 << loaded << true << false << false;
        QTest::newRow("still loading")
            << 300.0 << 3 << int(DataStatusEnum::loading) << false << false << false;
        // Unlike paging by scroll, filling stops after an error. It needs no user action, so a
        // page that keeps failing could otherwise be requested over and over.
        QTest::newRow("later page failed")
            << 300.0 << 3 << int(DataStatusEnum::failed) << false << true << false;
        // Zero messages block filling even though 0 is below 600 and the last page hasn't been
        // reached.
        QTest::newRow("empty conversation") << 0.0 << 0 << loaded << false << false << false;
    }
    void fillView() {
        QFETCH(qreal, content);
        QFETCH(int, count);
        QFETCH(int, status);
        QFETCH(bool, lastPage);
        QFETCH(bool, error);
        QFETCH(bool, load);
        // The view height is fixed at 600, so the contents of 300 and 900 in the table lie clearly
        // on either side of it.
        QCOMPARE(thread_rules::shouldFillView(content, 600.0, count, DataStatusEnum(status),
                                              lastPage, error),
                 load);
    }
};

PELNARI_TEST(ThreadRulesTest)
#include "test_thread_rules.moc"
