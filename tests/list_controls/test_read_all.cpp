/*
 * Runs the read-all mode of the conversation list from the menu entry to the request and back. A
 * page object starts the mode, ticks unread rows, opens the question and reads the recorded
 * requests. The tests then compare three places that must agree: the selection state, the texts
 * and visibility on screen, and the bodies the fake backend received. The mode needs an unread
 * total above zero to start, so it is awaited before the menu is used. Confirming ends the mode on
 * success, while cancelling or a server error keeps the ticks for another try.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/selection_buyer/selection_buyer_cubit.h"
#include "cubits/unread_count/unread_count_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "inbox/buyer_list_driver.h"
#include "list_page.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString readAllPath = u"chat/session/read_all"_s;
const QString unreadCountPath = u"chat/metrics/unread-count"_s;

// The list page with the read-all selection driven the way an agent does it: the actions
// menu, the row check boxes, the bar and its question.
struct ReadAllPage : ListPage {
    // Both lookups run after the ListPage base is constructed, so the tree they search already
    // exists.
    SelectionBuyerCubit* selection = tree.find<SelectionBuyerCubit>("selectionBuyerHolder");
    UnreadCountCubit* unread = tree.find<UnreadCountCubit>("unreadCountHolder");

    // Picks the entry of the actions menu and waits for the menu to close behind it.
    void pickReadAllEntry() const {
        // A failed QVERIFY returns without a value, so helpers that use it must be void. tick has
        // ids to return and reports failure with an empty list instead.
        QVERIFY(tree.click("actionsChatButton"));
        QTRY_VERIFY(tree.shown("actionsReadAll"));
        QVERIFY(tree.click("actionsReadAll"));
        QTRY_VERIFY(!tree.find("actionsChatMenu")->property("visible").toBool());
    }
    void startSelection() const {
        // With a total of zero the menu entry does not start the mode, so picking it before the
        // first count has arrived would leave the next wait to time out.
        QTRY_VERIFY(unread->state().total > 0);
        pickReadAllEntry();
        QTRY_VERIFY(selection->state().selecting());
        QTRY_VERIFY(tree.shown("readAllLink"));
    }
    // Rows with unread messages, in list order.
    QList<int> unreadRows(int count) const {
        // Holds fewer than count indexes when the loaded rows run out, and none for a count of 0.
        // A row without a count is treated as read.
        QList<int> indexes;
        const auto& rows = buyers->rows().items();
        for (int i = 0; i < rows.size() && indexes.size() < count; ++i)
            if (rows[i].unreadMessageCount.value_or(0) > 0)
                indexes.append(i);
        return indexes;
    }
    // Ticks rows through their check boxes; the picked ids.
    QList<qint64> tick(int count) const {
        QList<qint64> ids;
        // The indexes are worked out once, before the first click. Callers compare the size of the
        // result with the number they asked for, which catches both a failed click and too few
        // unread rows.
        for (const int index : unreadRows(count)) {
            const QString name = u"buyerItemCheck%1"_s.arg(index);
            if (!QTest::qWaitFor([&] { return tree.shown(name); }, appearLimitMs) ||
                !tree.click(name))
                return {};
            // Ids are collected in click order, and the tests compare them in that order with the
            // selection and with the request body.
            ids.append(buyers->rows().at(index).buyerId);
        }
        return ids;
    }
    void openQuestion() const {
        QVERIFY(tree.click("readAllLink"));
        QTRY_VERIFY(tree.shown("readChatConfirmationDialog"));
    }
    bool questionOpen() const { return tree.shown("readChatConfirmationDialog"); }
    // Refused requests are included: one failed confirm followed by a successful one gives two
    // entries.
    QList<RecordedRequest> marks() const { return world.backend.requestsTo(readAllPath); }
    qsizetype unreadCounts() const { return world.backend.requestsTo(unreadCountPath).size(); }
    qint64 unreadOf(qint64 buyerId) const {
        for (const ConversationEntity& row : buyers->rows().items())
            if (row.buyerId == buyerId)
                return row.unreadMessageCount.value_or(0);
        // A row that is no longer loaded gives -1, which fails a check for 0 as well as a check
        // for more than 0, so a lost row cannot pass as read or as unread.
        return -1;
    }
};

// A value that is not an array gives an empty list, the same as an empty array. Where no ids are
// expected, the caller has to check for the array separately.
QList<qint64> idsOf(const QJsonValue& array) {
    QList<qint64> ids;
    for (const QJsonValue& id : array.toArray())
        ids.append(id.toInteger());
    return ids;
}

} // namespace

// The read-all bar under the desktop list and its question, against the fake backend.
class ReadAllTest : public QObject {
    Q_OBJECT
private slots:
    // The toast and the theme are singletons that outlive the page, so whatever one data row
    // leaves behind would show up in the next.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    void barAndQuestionFollowTheTicks_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::newRow("none") << 0 << u"Baca Semua Chat"_s << u"Baca Semua Chat"_s
                              << u"Apakah Anda yakin ingin membaca semua chat?"_s;
        QTest::newRow("three") << 3 << u"Baca Chat Terpilih (3)"_s << u"Baca Chat Terpilih"_s
                               << u"Apakah Anda yakin ingin membaca chat yang dipilih?"_s;
    }
    // Cancel leaves the mode and the ticks as they were and sends nothing.
    void barAndQuestionFollowTheTicks() {
        QFETCH(int, ticks);
        QFETCH(QString, link);
        ReadAllPage page;
        QVERIFY(!page.tree.shown("readAllContent"));
        // Outside the mode the bar must take up no room under the list, besides being hidden.
        QCOMPARE(page.tree.item("readAllContent")->height(), 0.0);

        page.startSelection();
        const QList<qint64> ids = page.tick(ticks);
        QCOMPARE(ids.size(), ticks);
        QTRY_COMPARE(page.tree.text("readAllLink"), link);

        page.openQuestion();
        // QTEST looks up the expected value in the data row by column name, so title and question
        // need no QFETCH.
        QTEST(page.tree.text("readChatTitle"), "title");
        QTEST(page.tree.text("readChatQuestion"), "question");
        // Neither Back nor a tap beside it closes the question.
        QTest::keyClick(page.tree.window(), Qt::Key_Escape);
        QTest::mouseClick(page.tree.window(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(page.tree.shown("readChatConfirmationDialog"));
        QVERIFY(page.tree.click("readChatCancel"));
        QTRY_VERIFY(!page.questionOpen());
        QVERIFY(page.selection->state().selecting());
        QCOMPARE(page.selection->state().buyerIds, ids);
        QVERIFY(page.marks().isEmpty());
    }

    void confirmingMarksOnTheServer_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("toast");
        QTest::newRow("all") << 0 << u"bulk"_s << u"Berhasil membaca semua chat"_s;
        QTest::newRow("three") << 3 << u"selected"_s << u"Berhasil membaca chat terpilih"_s;
    }
    // Only the marked rows lose their unread count, and the frame reads the total again.
    void confirmingMarksOnTheServer() {
        QFETCH(int, ticks);
        ReadAllPage page;
        page.startSelection();
        const QList<qint64> ids = page.tick(ticks);
        // The first unread row that will not be ticked, picked before confirming changes the
        // counts. With 3 ticks, four unread rows are found and mid(3) leaves the fourth. With 0
        // ticks the result is not checked later.
        const QList<int> untouched = page.unreadRows(ticks + 1).mid(ticks);
        const qint64 untouchedId = page.buyers->rows().at(untouched.value(0)).buyerId;
        const qint64 totalBefore = page.unread->state().total;
        const qsizetype countsBefore = page.unreadCounts();

        page.openQuestion();
        QVERIFY(page.tree.click("readChatConfirm"));
        QTRY_VERIFY(!page.questionOpen());

        QCOMPARE(page.marks().size(), 1);
        const QJsonObject body = page.marks().first().bodyJson().object();
        QTEST(body.value(u"type"_s).toString(), "type");
        // For "all" the ids are expected to be an empty array, and idsOf alone would accept a
        // missing field too.
        QVERIFY(body.value(u"buyer_ids"_s).isArray());
        QCOMPARE(idsOf(body.value(u"buyer_ids"_s)), ids);

        QVERIFY(!page.selection->state().selecting());
        QVERIFY(page.selection->state().buyerIds.isEmpty());
        QVERIFY(!page.tree.shown("readAllContent"));
        QTRY_VERIFY(CustomToast::instance().showing());
        QTEST(CustomToast::instance().message(), "toast");
        if (ticks == 0) {
            for (const ConversationEntity& row : page.buyers->rows().items())
                QCOMPARE(row.unreadMessageCount.value_or(0), 0);
        } else {
            for (const qint64 id : ids)
                QCOMPARE(page.unreadOf(id), 0);
            QVERIFY(page.unreadOf(untouchedId) > 0);
        }
        QTRY_VERIFY(page.unreadCounts() > countsBefore);
        // The request is recorded before its answer reaches the cubit, so the lower total needs a
        // wait of its own.
        QTRY_VERIFY(page.unread->state().total < totalBefore);
        // Marking all leaves nothing unread and hides the badge. After three ticks the untouched
        // row still counts, so the badge stays.
        QCOMPARE(page.unread->state().badgeVisible(), ticks > 0);
    }

    void closeIconDropsTheTicksWithoutARequest() {
        ReadAllPage page;
        page.startSelection();
        QCOMPARE(page.tick(2).size(), 2);
        QVERIFY(page.tree.click("readAllClose"));
        QTRY_VERIFY(!page.selection->state().selecting());
        QVERIFY(page.selection->state().buyerIds.isEmpty());
        QVERIFY(!page.tree.shown("readAllContent"));
        QVERIFY(!page.tree.shown("buyerItemCheck0"));
        QVERIFY(page.marks().isEmpty());
    }

    // The badge and the rows stay as the server has them; confirming again sends the same ids.
    void failureKeepsTheTicks() {
        ReadAllPage page;
        page.startSelection();
        const QList<qint64> ids = page.tick(3);
        const QString badge = page.unread->state().badgeText();
        const qsizetype countsBefore = page.unreadCounts();
        FakeFault fault = FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})");
        // Only the first confirm fails, so the second one below gets the normal answer.
        fault.times = 1;
        // Holds the answer back long enough for the ring on the button to be seen.
        fault.delay = 300ms;
        page.world.backend.injectFault("POST", readAllPath, fault);

        page.openQuestion();
        QVERIFY(page.tree.click("readChatConfirm"));
        QTRY_VERIFY(page.tree.shown("buttonRing"));
        QTRY_VERIFY(!page.questionOpen());
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Server sibuk"_s);
        QVERIFY(page.selection->state().selecting());
        QCOMPARE(page.selection->state().buyerIds, ids);
        QCOMPARE(page.tree.text("readAllLink"), u"Baca Chat Terpilih (3)"_s);
        for (const qint64 id : ids)
            QVERIFY(page.unreadOf(id) > 0);
        // A failed mark must not trigger another read of the total.
        QCOMPARE(page.unreadCounts(), countsBefore);
        QCOMPARE(page.unread->state().badgeText(), badge);

        CustomToast::instance().dismiss();
        page.openQuestion();
        QVERIFY(page.tree.click("readChatConfirm"));
        QTRY_COMPARE(page.marks().size(), 2);
        QCOMPARE(idsOf(page.marks().last().bodyJson().object().value(u"buyer_ids"_s)), ids);
        QTRY_VERIFY(!page.selection->state().selecting());
    }

    void twentySixthTickIsRefused() {
        ReadAllPage page;
        page.startSelection();
        auto* driver = page.tree.find<BuyerListDriver>("buyerListDriver");
        // Goes through the driver rather than the check boxes and takes the first 25 rows whether
        // unread or not, so at least 25 rows must be loaded.
        for (int i = 0; i < 25; ++i)
            driver->selectForRead(page.buyers->rows().at(i).buyerId, true);
        QTRY_COMPARE(page.tree.text("readAllLink"), u"Baca Chat Terpilih (25)"_s);
        driver->selectForRead(990001, true);
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Maksimal 25 yang dapat dipilih"_s);
        QCOMPARE(page.selection->state().buyerIds.size(), 25);
        QCOMPARE(page.tree.text("readAllLink"), u"Baca Chat Terpilih (25)"_s);
    }

    void noUnreadTotalKeepsTheModeOff() {
        ReadAllPage page;
        JsonTable& rows = page.world.backend.world().conversations;
        // Loops over a copy, because the body writes to the table the rows come from.
        for (const QJsonObject& row : QList<QJsonObject>(rows.rows()))
            rows.find(row.value(u"buyer_id"_s).toInteger())->insert(u"unread_message_count"_s, 0);
        // The page may already hold the old total, so the count is read again after the change on
        // the backend.
        page.unread->getUnreadCountMessage();
        QTRY_COMPARE(page.unread->state().total, qint64(0));
        // startSelection would wait here for a total above zero, so the entry is picked directly.
        page.pickReadAllEntry();
        QVERIFY(!page.selection->state().selecting());
        QVERIFY(!page.tree.shown("readAllContent"));
    }

    void screenshots() {
        ReadAllPage page;
        page.startSelection();
        QCOMPARE(page.tick(3).size(), 3);
        for (const bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            const QString theme = dark ? u"_dark"_s : QString();
            page.tree.screenshot(u"list_controls_read_all%1.png"_s.arg(theme));
            page.openQuestion();
            page.tree.screenshot(u"list_controls_read_all_question%1.png"_s.arg(theme));
            // Cancel keeps the mode and the three ticks, so the dark pass shows the same state as
            // the light one.
            QVERIFY(page.tree.click("readChatCancel"));
            QTRY_VERIFY(!page.questionOpen());
        }
    }
};

PELNARI_TEST(ReadAllTest)

#include "test_read_all.moc"
