/*
 * Runs the inbox's display rules on plain values, with no window or backend: a conversation, tag,
 * width or list state goes in, and the badge, text, colour, column shares or list display chosen
 * for it is compared. Qt Test runs a `_data` slot before the slot of the same name and repeats
 * that slot for each table row; QFETCH reads the inputs and QTEST compares with the column it
 * names. Enums pass through the tables as int. The clock and the zone are given to the time rule
 * as arguments, so its results do not depend on the day the tests run.
 */
#include "inbox/buyer_item_view.h"
#include "inbox/buyer_list_driver.h"
#include "inbox/inbox_rules.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets nothing but the buyer id, so a test sees just the fields it assigns itself. Tests that need
// distinct rows overwrite the id.
ConversationEntity inboxRow() {
    ConversationEntity row;
    row.buyerId = 7;
    return row;
}

const QTimeZone jakarta("Asia/Jakarta");

} // namespace

// What a row shows and what the list and the page choose, as tables.
class InboxRulesTest : public QObject {
    Q_OBJECT
private slots:
    // One badge per row; the first that applies wins.
    void statusBadgePrecedence_data() {
        // Names and types here must match the QFETCH and QTEST calls exactly: Qt Test looks a
        // column up by its string and stops on a different type.
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("unread");
        QTest::addColumn<bool>("needsAdmin");
        QTest::addColumn<bool>("unreplied");
        QTest::addColumn<int>("badge");
        QTest::addColumn<QString>("unreadText");
        // All four conditions hold at once, so this passes only if closed is tested first. The 4
        // unread messages give no count text either.
        QTest::newRow("closed beats unread")
            << true << 4 << true << true << int(InboxMarks::CompletedBadge) << QString();
        QTest::newRow("unread beats admin")
            << false << 2 << true << true << int(InboxMarks::UnreadBadge) << u"2"_s;
        QTest::newRow("admin beats reply")
            << false << 0 << true << true << int(InboxMarks::NeedsAdminBadge) << QString();
        QTest::newRow("reply") << false << 0 << false << true << int(InboxMarks::ReplyBadge)
                               << QString();
        QTest::newRow("none") << false << 0 << false << false << int(InboxMarks::NoBadge)
                              << QString();
        // With the next row this fixes the limit of the count: 99 is written out, 100 becomes
        // "99+".
        QTest::newRow("99 unread")
            << false << 99 << false << false << int(InboxMarks::UnreadBadge) << u"99"_s;
        QTest::newRow("100 unread")
            << false << 100 << false << false << int(InboxMarks::UnreadBadge) << u"99+"_s;
    }
    void statusBadgePrecedence() {
        QFETCH(bool, closed);
        QFETCH(int, unread);
        QFETCH(bool, needsAdmin);
        QFETCH(bool, unreplied);
        ConversationEntity row = inboxRow();
        row.isClosed = closed;
        row.unreadMessageCount = unread;
        row.needHumanIntervention = needsAdmin;
        row.isUnReply = unreplied;
        const BuyerItemView view = BuyerItemView::of(row);
        QTEST(view.badge, "badge");
        QTEST(view.unreadText, "unreadText");
        // A closed conversation offers no actions.
        QCOMPARE(view.actionsShown, !closed);
    }

    // List times in Jakarta's days: the clock time today, "yesterday" for the day 24 hours
    // back, the date before that; a send date given in another zone counts by Jakarta's day.
    void listTime_data() {
        // Times are kept as ISO text so that the offset, or its absence, is part of the input.
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("sendDate");
        QTest::addColumn<QString>("shown");
        // Looked up by id rather than written out, so the expected text follows the loaded
        // translation; with none loaded, qtTrId returns the id itself.
        const QString yesterday = qtTrId("inbox_yesterday");
        QTest::newRow("today") << u"2026-12-14T15:00:00+07:00"_s << u"2026-12-14T08:05:00+07:00"_s
                               << u"08:05"_s;
        QTest::newRow("yesterday")
            << u"2026-12-14T15:00:00+07:00"_s << u"2026-12-13T23:59:00+07:00"_s << yesterday;
        QTest::newRow("older") << u"2026-12-14T15:00:00+07:00"_s << u"2026-12-12T10:00:00+07:00"_s
                               << u"12/12/26"_s;
        // Only 20 minutes apart, yet "yesterday": the calendar day decides, not the hours elapsed.
        QTest::newRow("just after midnight, sent before it")
            << u"2026-12-14T00:10:00+07:00"_s << u"2026-12-13T23:50:00+07:00"_s << yesterday;
        // 17:30 UTC plus 7 hours is 00:30 on the 14th, the clock's own day, so the time is shown.
        // Comparing the UTC date would give "yesterday".
        QTest::newRow("UTC evening is the next Jakarta day")
            << u"2026-12-14T09:00:00+07:00"_s << u"2026-12-13T17:30:00Z"_s << u"00:30"_s;
        // Qt reads an ISO date without an offset as local time, so the rule has to choose UTC
        // itself: 01:00 plus 7 hours is 08:00 in Jakarta.
        QTest::newRow("no zone is read as UTC")
            << u"2026-12-14T09:00:00+07:00"_s << u"2026-12-14T01:00:00"_s << u"08:00"_s;
        QTest::newRow("empty") << u"2026-12-14T09:00:00+07:00"_s << QString() << QString();
        QTest::newRow("not a date") << u"2026-12-14T09:00:00+07:00"_s << u"kemarin"_s << QString();
    }
    void listTime() {
        QFETCH(QString, now);
        QFETCH(QString, sendDate);
        const QDateTime clock = QDateTime::fromString(now, Qt::ISODate);
        // A mistyped "now" in the table fails here instead of showing up as a wrong list time.
        QVERIFY(clock.isValid());
        // A null string in the table means that the conversation has no send date at all; a string
        // that is present but unreadable, such as "kemarin", still reaches the rule.
        const std::optional<QString> date =
            sendDate.isNull() ? std::nullopt : std::optional<QString>(sendDate);
        QTEST(buyer_item::listTime(date, clock, jakarta), "shown");
    }

    // The priority tags keep their label and colour; other tags show their own, orange
    // without a colour; a colour that does not read gives none and white ink.
    void tagChip_data() {
        // QVariant lets a table cell be absent: an invalid one leaves the tag's field unset, which
        // differs from setting it to zero or to an empty string.
        QTest::addColumn<QVariant>("tagId");
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QVariant>("colour");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shownColour");
        QTest::addColumn<QString>("ink");
        // The id alone decides for tags 1 to 3: the code "X" and the black given here are both
        // ignored.
        QTest::newRow("high") << QVariant(1) << QVariant(u"X"_s) << QVariant(u"000000"_s)
                              << u"HIGH"_s << u"#df4d4d"_s << u"#ffffffff"_s;
        QTest::newRow("medium whatever it carries")
            << QVariant(2) << QVariant(u"VIP"_s) << QVariant(u"112233"_s) << u"MED"_s
            << u"#dab63f"_s << u"#ffffffff"_s;
        QTest::newRow("low") << QVariant(3) << QVariant() << QVariant() << u"LOW"_s << u"#519b4c"_s
                             << u"#ffffffff"_s;
        QTest::newRow("custom without colour") << QVariant(9) << QVariant(u"GR"_s) << QVariant()
                                               << u"GR"_s << u"#e47425"_s << u"#ffffffff"_s;
        // The colour comes without "#" and in capitals, and is shown as "#f5f5a0". On this light
        // background the ink turns dark, with alpha cc, which is 204 of 255 or 80 %.
        QTest::newRow("custom light colour")
            << QVariant(9) << QVariant(u"RT"_s) << QVariant(u"F5F5A0"_s) << u"RT"_s << u"#f5f5a0"_s
            << u"#cc163a50"_s;
        // Differs from a missing colour, which falls back to orange: text that is present but
        // unreadable leaves the chip without a colour.
        QTest::newRow("colour that does not read") << QVariant(9) << QVariant() << QVariant(u"zz"_s)
                                                   << QString() << QString() << u"#ffffffff"_s;
    }
    void tagChip() {
        QFETCH(QVariant, tagId);
        QFETCH(QVariant, code);
        QFETCH(QVariant, colour);
        TagEntity tag;
        if (tagId.isValid())
            tag.tagId = tagId.toLongLong();
        if (code.isValid())
            tag.tagCode = code.toString();
        if (colour.isValid())
            tag.tagColor = colour.toString();
        const buyer_item::TagChip chip = buyer_item::tagChip(tag);
        QTEST(chip.label, "label");
        // The chip's colour may be absent, so it is tested before use. The ink below is compared
        // with its alpha, because the dark ink is not fully opaque.
        QTEST(chip.colour ? chip.colour->name() : QString(), "shownColour");
        QTEST(buyer_item::tagInk(chip.colour).name(QColor::HexArgb), "ink");
    }

    // The delivery mark: none when the buyer wrote last; "seen" only when delivered, read and
    // confirmed.
    void deliveryMark_data() {
        QTest::addColumn<bool>("buyerWrote");
        QTest::addColumn<int>("unread");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("needsUpdate");
        QTest::addColumn<QString>("icon");
        const QString seen = u"assets/svg/ic_check_chats.svg"_s;
        const QString sent = u"assets/svg/ic_checklist_delivered.svg"_s;
        // Apart from the writer, this row equals the "seen" case below, so the buyer having
        // written last is what removes the mark.
        QTest::newRow("buyer wrote") << true << 0 << true << false << QString();
        QTest::newRow("delivered and read") << false << 0 << true << false << seen;
        QTest::newRow("unread") << false << 1 << true << false << sent;
        // A reply that was not delivered gets the red cross even though nothing is unread and no
        // confirmation is awaited.
        QTest::newRow("reply failed")
            << false << 0 << false << false << u"assets/svg/ic_close_red.svg"_s;
        // Delivered and with nothing unread, but still waiting for an update, so the mark stays at
        // "sent".
        QTest::newRow("awaiting confirmation") << false << 0 << true << true << sent;
    }
    void deliveryMark() {
        QFETCH(bool, buyerWrote);
        QFETCH(int, unread);
        QFETCH(bool, delivered);
        QFETCH(bool, needsUpdate);
        ConversationEntity row = inboxRow();
        row.isOpposite = buyerWrote;
        row.unreadMessageCount = unread;
        row.isDelivered = delivered;
        row.isNeedUpdate = needsUpdate;
        QTEST(buyer_item::deliveryIcon(row), "icon");
    }

    // A row without a name shows none and the initial B; neutral or no sentiment shows no
    // badge; an unknown channel has no icon (the placeholder).
    void sparseRow() {
        ConversationEntity row = inboxRow();
        row.sentiment = u"neutral"_s;
        row.channelId = 99;
        BuyerItemView view = BuyerItemView::of(row);
        QCOMPARE(view.name, QString());
        QCOMPARE(view.initialsName, u"B"_s);
        QVERIFY(!view.sentimentShown);
        QCOMPARE(view.channelIcon, QString());
        // The row has no send date, so it shows no time.
        QCOMPARE(view.time, QString());
        // The same row is mapped again with another sentiment, so the changes below come from that
        // field alone.
        row.sentiment = u"negative"_s;
        view = BuyerItemView::of(row);
        QVERIFY(view.sentimentShown);
        QCOMPARE(view.sentimentIcon, u"assets/svg/ic_sentiment_negative.svg"_s);
        QCOMPARE(view.sentimentTitle, qtTrId("inbox_sentiment_negative"));
        // A sentiment outside the known ones still shows its badge, only without an icon; it is
        // not treated like "neutral".
        row.sentiment = u"confused"_s;
        view = BuyerItemView::of(row);
        QVERIFY(view.sentimentShown);
        QCOMPARE(view.sentimentIcon, QString());
    }

    // 1700 logical pixels is not wide yet.
    void columnShares_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("left");
        QTest::addColumn<qreal>("middle");
        QTest::addColumn<qreal>("right");
        // The three shares of a row add up to 1: 0.25 + 0.49 + 0.26 here, and 0.22 + 0.55 + 0.23
        // above 1700.
        QTest::newRow("600") << 600.0 << 0.25 << 0.49 << 0.26;
        QTest::newRow("1700") << 1700.0 << 0.25 << 0.49 << 0.26;
        QTest::newRow("1701") << 1701.0 << 0.22 << 0.55 << 0.23;
    }
    void columnShares() {
        QFETCH(qreal, width);
        QFETCH(qreal, left);
        QFETCH(qreal, middle);
        QFETCH(qreal, right);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // arguments of the QCOMPARE macro.
        QCOMPARE(InboxRules::sharesFor(width), (InboxRules::Shares{left, middle, right}));
    }

    // What the list shows, in its order of tests, with the empty text under a filter and
    // without, and whether the end of the list asks for the next page.
    void listDisplay_data() {
        // Declared as qint64, so the rows must write `qint64(0)`: a bare 0 is an int and would not
        // match the column's type.
        QTest::addColumn<qint64>("cursor");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hasError");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("emptyText");
        QTest::addColumn<bool>("nextPage");
        const int loading = int(DataStatusEnum::loading);
        const int loaded = int(DataStatusEnum::loaded);
        const int failed = int(DataStatusEnum::failed);
        const QString none = qtTrId("inbox_no_message");
        const QString notFound = qtTrId("inbox_data_not_found");
        // Cursor 0 marks the first page: while it loads, the skeleton covers even the 5 rows
        // already held.
        QTest::newRow("first page loading over old rows")
            << qint64(0) << loading << false << 5 << QString() << int(BuyerListDriver::Skeleton)
            << none << false;
        QTest::newRow("first page loading with an old error")
            << qint64(0) << loading << true << 0 << QString() << int(BuyerListDriver::Skeleton)
            << none << false;
        // With a cursor past 0 the 25 rows stay visible during loading, but no further page is
        // asked for until this one ends.
        QTest::newRow("next page loading") << qint64(40) << loading << false << 25 << QString()
                                           << int(BuyerListDriver::List) << none << false;
        QTest::newRow("failed with nothing") << qint64(0) << failed << true << 0 << QString()
                                             << int(BuyerListDriver::Error) << none << true;
        // The error takes the list's place only when there are no rows. A failure does not block
        // the next request either, so the end of the list may ask again.
        QTest::newRow("failed next page keeps rows")
            << qint64(40) << failed << true << 25 << QString() << int(BuyerListDriver::List) << none
            << true;
        QTest::newRow("empty") << qint64(0) << loaded << false << 0 << QString()
                               << int(BuyerListDriver::Empty) << none << true;
        // Same state as "empty" except for the search text, which alone switches the wording.
        QTest::newRow("empty search") << qint64(0) << loaded << false << 0 << u"zz"_s
                                      << int(BuyerListDriver::Empty) << notFound << true;
        QTest::newRow("listed") << qint64(40) << loaded << false << 25 << QString()
                                << int(BuyerListDriver::List) << none << true;
    }
    void listDisplay() {
        QFETCH(qint64, cursor);
        QFETCH(int, status);
        QFETCH(bool, hasError);
        QFETCH(int, rows);
        QFETCH(QString, search);
        BuyersState state;
        state.param.cursor = cursor;
        state.param.search = search;
        state.fetchStatus = static_cast<DataStatusEnum>(status);
        if (hasError)
            state.messageError = u"Gagal"_s;
        for (int i = 0; i < rows; ++i) {
            ConversationEntity row = inboxRow();
            row.buyerId = i + 1;
            state.buyers.append(row);
        }
        QTEST(BuyerListDriver::displayOf(state), "display");
        // The text depends on the request parameters alone, so it is checked in every table row,
        // even where the list shows something else.
        QTEST(BuyerListDriver::emptyTextOf(state.param), "emptyText");
        QTEST(BuyerListDriver::wantsNextPage(state), "nextPage");
        // The last page overrides the answer just checked: whatever the table expected, no further
        // page is wanted.
        state.isLastPage = true;
        QVERIFY(!BuyerListDriver::wantsNextPage(state));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output is included below, after the
// definition it needs.
PELNARI_TEST(InboxRulesTest)

#include "test_inbox_rules.moc"
