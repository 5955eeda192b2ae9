/*
 * Drives the cubit through its public calls and checks the published state together with the
 * request that reached the fake backend. Every test builds its own BuyersFixture, so no list or
 * query carries over. The usual path is to queue a reply, start a load, await it and compare.
 * Where the moment in between matters, the request is held at the backend, the state is inspected,
 * and only then is the request released and the task awaited. Functions ending in _data supply the
 * table rows for the test of the same name.
 */
#include "buyers_fixture.h"
#include "core/services/ui_context.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

// Lets the enum be a column type in the data tables below and be read back with QFETCH.
Q_DECLARE_METATYPE(BuyerOngoingEnum)

namespace {

// Sets the search text only; the other fields keep their defaults, so two such queries differ in
// nothing but the text.
ConversationParam searchFor(const QString& text) {
    ConversationParam param;
    param.search = text;
    return param;
}

} // namespace

// Loading pages of the inbox list against the fake backend: the prepared states, the rows
// kept free of repeated buyers and in order, the query pause, replies of replaced queries,
// failures, and what selecting does to a filtered list.
class BuyersLoadTest : public QObject {
    Q_OBJECT
private slots:
    // What each kind of load shows while its page is on the way.
    void prepareRulesInOrder_data() {
        // The first three columns are the arguments of the load under test, the others what must
        // show before its reply arrives. Several flags are set at once on purpose, because the
        // table checks which one wins.
        QTest::addColumn<bool>("isReset");
        QTest::addColumn<bool>("isRefresh");
        QTest::addColumn<bool>("withParam");
        QTest::addColumn<bool>("rowsStay");
        QTest::addColumn<bool>("activeStays");
        QTest::addColumn<QString>("search");
        // Reset wins over refresh and a query; refresh over a query.
        QTest::newRow("reset") << true << true << true << false << false << "";
        QTest::newRow("refresh") << false << true << true << false << true << "kept";
        QTest::newRow("new query") << false << false << true << false << false << "other";
        QTest::newRow("next page") << false << false << false << true << true << "kept";
    }
    void prepareRulesInOrder() {
        QFETCH(bool, isReset);
        QFETCH(bool, isRefresh);
        QFETCH(bool, withParam);
        QFETCH(bool, rowsStay);
        QFETCH(bool, activeStays);
        QFETCH(QString, search);
        BuyersFixture fx;
        // The starting point has something for each rule to keep or drop: two rows, cursor 77, the
        // search "kept" and buyer 1 as the active one.
        fx.answerNextList(rowsOf({1, 2}), true, 77);
        awaitTask(fx.cubit->getConversationList(searchFor(QStringLiteral("kept"))));
        fx.cubit->selectBuyer(*fx.row(1), BuyerOngoingEnum::selected);

        // A request without an answer holds the load in its prepared state for as long as the
        // checks below need.
        FakeFault held = FakeFault::hanging();
        held.times = 1;
        fx.backend().injectFault(listPath, held);
        // Not awaited yet. A QCoro task runs at once up to its first suspension, so the prepared
        // state has to be published before that point for the next checks to see it.
        QCoro::Task<> load = fx.cubit->getConversationList(
            withParam ? std::optional(searchFor(QStringLiteral("other"))) : std::nullopt, isReset,
            isRefresh);
        QCOMPARE(fx.state().fetchStatus, DataStatusEnum::loading);
        QCOMPARE(fx.state().buyers.size(), qsizetype(rowsStay ? 2 : 0));
        QCOMPARE(fx.state().activeBuyerId().has_value(), activeStays);
        QCOMPARE(fx.state().param.search, search);
        // Only the next page goes on from 77; the three kinds that clear the rows also go back to
        // cursor 0.
        QCOMPARE(fx.state().param.cursor, qint64(rowsStay ? 77 : 0));
        // A reset leaves nothing of the old state, neither search nor active buyer. As the status
        // was just checked to be loading, a default BuyersState must itself read as loading.
        if (isReset)
            QCOMPARE(fx.state(), BuyersState{});
        // The request has to be at the backend before the release, or there would be nothing to
        // release and the load would stay held.
        QVERIFY(
            QTest::qWaitFor([&] { return fx.backend().heldRequestCount() == 1; }, appearLimitMs));
        fx.backend().releaseHeldRequests();
        awaitTask(std::move(load));
        QCOMPARE(fx.state().fetchStatus, DataStatusEnum::loaded);
        const QUrlQuery sent = fx.lastListQuery();
        // Cursor 0 is sent as a value and not left out of the query.
        QCOMPARE(sent.queryItemValue(QStringLiteral("cursor")),
                 QString::fromLatin1(rowsStay ? "77" : "0"));
        if (isReset)
            QCOMPARE(sent.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("25"));
    }

    // A buyer repeated in one reply or across pages is one row, the later page's when it is
    // not older; the first page keeps the server's order, a next page sorts everything newest
    // first, undated rows last.
    void deduplicatesAndSortsOnlyNextPages() {
        BuyersFixture fx;
        // Buyer 1 comes twice, dated the 1st and the 9th. The first copy stays, in its place: the
        // order after the next page shows it, as a date of the 9th would put buyer 1 on top.
        fx.answerNextList({rowJson(1, "2026-01-01T10:00:00Z"), rowJson(2, {}),
                           rowJson(3, "2026-01-03T10:00:00Z"), rowJson(1, "2026-01-09T10:00:00Z")},
                          true, 5);
        awaitTask(fx.cubit->getConversationList(std::nullopt, true));
        QCOMPARE(fx.buyerIds(), (QList<qint64>{1, 2, 3}));
        QCOMPARE(fx.state().isLastPage, false);

        // The newer row 3 replaces the one of the 3rd. Sorted by date this gives 3 (the 8th), 4
        // (the 2nd), 1 (the 1st) and then 2, which has no date.
        fx.answerNextList({rowJson(3, "2026-01-08T10:00:00Z"), rowJson(4, "2026-01-02T10:00:00Z")});
        awaitTask(fx.cubit->getConversationList());
        QCOMPARE(fx.buyerIds(), (QList<qint64>{3, 4, 1, 2}));
        QCOMPARE(fx.row(3)->sendDate, QStringLiteral("2026-01-08T10:00:00Z"));
        QCOMPARE(fx.state().isLastPage, true);
        // The second reply carries no next cursor, and the stored 5 stays as it was.
        QCOMPARE(fx.state().param.cursor, qint64(5));
    }

    // Against the seeded world: paging to the end yields every conversation once.
    void pagesThroughTheSeededInbox() {
        BuyersFixture fx;
        awaitTask(fx.cubit->getConversationList(std::nullopt, true));
        QCOMPARE(fx.state().buyers.size(), qsizetype(25));
        int pages = 1;
        // The bound of ten pages ends the loop if the last page is never reported; the check after
        // it then fails and the test does not run forever.
        while (!fx.state().isLastPage && pages < 10) {
            awaitTask(fx.cubit->getConversationList());
            ++pages;
        }
        QVERIFY(fx.state().isLastPage);
        QSet<qint64> ids;
        for (const ConversationEntity& row : fx.state().buyers)
            ids.insert(row.buyerId);
        // A set drops repeats, so equal sizes mean that no buyer is listed twice.
        QCOMPARE(ids.size(), fx.state().buyers.size());
        // More than one page of rows shows that the loop really loaded a next page.
        QVERIFY(fx.state().buyers.size() > 25);
    }

    // Three queries 100 ms apart: one request, 700 ms after the third, with its query.
    void queryPauseSendsOneRequest() {
        BuyersFixture fx;
        const qsizetype before = fx.listRequests();
        for (const char* text : {"a", "ab", "abc"}) {
            // The last argument asks for the pause. The task ends while the state is still
            // loading, so awaiting it does not mean that the request was sent.
            awaitTask(fx.cubit->getConversationList(searchFor(QString::fromLatin1(text)), false,
                                                    false, true));
            QCOMPARE(fx.state().fetchStatus, DataStatusEnum::loading);
            fx.clock.advance(100ms);
        }
        // With the queries at 0, 100 and 200 ms, the clock now stands at 899 ms. The first two
        // would have been due at 700 and 800 ms, so finding no request here proves that a newer
        // query cancels the older wait. The third is due at 900 ms.
        fx.clock.advance(599ms);
        // The only request waits on the clock, 1 ms away.
        QCOMPARE(std::ranges::count(fx.clock.pendingDelays(), Clock::Duration(1ms)), 1);
        QCOMPARE(fx.listRequests(), before);
        fx.clock.advance(1ms);
        // The manual clock only starts the request; its reply still needs the event loop to run.
        QVERIFY(fx.waitLoaded());
        QCOMPARE(fx.listRequests(), before + 1);
        QCOMPARE(fx.lastListQuery().queryItemValue(QStringLiteral("search")),
                 QStringLiteral("abc"));
    }

    // The reply to a query that a newer one replaced never reaches the list.
    void replyToReplacedQueryIsDropped() {
        BuyersFixture fx;
        FakeFault slow = FakeFault::withStatus(200, pageBody(rowsOf({1, 2})));
        // The reply is already made up but kept back, so it can arrive after that of the newer
        // query.
        slow.held = true;
        slow.times = 1;
        fx.backend().injectFault(listPath, slow);
        QCoro::Task<> first = fx.cubit->getConversationList(searchFor(QStringLiteral("old")));
        QVERIFY(
            QTest::qWaitFor([&] { return fx.backend().heldRequestCount() == 1; }, appearLimitMs));
        // The first fault was used up by the waiting request, so this one answers the second
        // query, which finishes while the first is still held.
        fx.answerNextList(rowsOf({7}));
        awaitTask(fx.cubit->getConversationList(searchFor(QStringLiteral("new"))));
        QCOMPARE(fx.buyerIds(), QList<qint64>{7});
        fx.backend().releaseHeldRequests();
        // Awaiting the old task makes sure its late reply was handled before the list is checked;
        // otherwise the check could pass simply by being too early.
        awaitTask(std::move(first));
        QCOMPARE(fx.buyerIds(), QList<qint64>{7});
        QCOMPARE(fx.state().param.search, QStringLiteral("new"));
    }

    void failureShowsServerTextOrFixedText_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("server message")
            << 500 << QByteArray(R"({"status":500,"message":"Server sibuk"})") << "Server sibuk";
        // Valid JSON with a success status, but an array where an object is expected, so there is
        // no server text to show and the fixed one is used.
        QTest::newRow("unreadable reply")
            << 200 << QByteArray("[1,2]") << qtTrId("buyers_list_failed");
    }
    void failureShowsServerTextOrFixedText() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        BuyersFixture fx;
        FakeFault fault = FakeFault::withStatus(status, body);
        fault.times = 1;
        fx.backend().injectFault(listPath, fault);
        awaitTask(fx.cubit->getConversationList(std::nullopt, true));
        QCOMPARE(fx.state().fetchStatus, DataStatusEnum::failed);
        QCOMPARE(fx.state().messageErrorText(), message);
        // A load that succeeds also has to clear the error of the one before.
        fx.loadRows(rowsOf({1}));
        QVERIFY(!fx.state().messageError);
    }

    // A server failure without a text keeps the text shown before; a failure that is not the
    // server's, with no page mounted to show it on, publishes nothing.
    void failureWithoutTextOrPage() {
        BuyersFixture fx;
        // The reply announces more pages, so the two calls below load next pages and leave these
        // rows in place.
        fx.answerNextList(rowsOf({1, 2}), true, 5);
        awaitTask(fx.cubit->getConversationList(std::nullopt, true));
        // Next pages: the first fails with the server's text, the second with none.
        FakeFault withText =
            FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})");
        withText.times = 1;
        fx.backend().injectFault(listPath, withText);
        awaitTask(fx.cubit->getConversationList());
        // A refusal the transport lets through, with no text of its own.
        FakeFault withoutText = FakeFault::withStatus(400, R"({"status":400})");
        withoutText.times = 1;
        fx.backend().injectFault(listPath, withoutText);
        // The text of the first failure is still there because neither the prepared state of a
        // next page nor this failure clears it.
        awaitTask(fx.cubit->getConversationList());
        QCOMPARE(fx.state().fetchStatus, DataStatusEnum::failed);
        QCOMPARE(fx.state().messageErrorText(), QStringLiteral("Server sibuk"));
        QCOMPARE(fx.buyerIds(), (QList<qint64>{1, 2}));

        // With the navigator root unmounted there is no page to show a failure on. UiContext is
        // shared through instance(), so the root is mounted again before the checks: a failing
        // QCOMPARE leaves the function at once and would skip a later mount.
        UiContext::instance().unmount(&fx.app.http.navigatorRoot);
        FakeFault unreadable = FakeFault::withStatus(200, "[1,2]");
        unreadable.times = 1;
        fx.backend().injectFault(listPath, unreadable);
        QSignalSpy published(fx.cubit.get(), &CubitBase::stateChanged);
        awaitTask(fx.cubit->getConversationList(std::nullopt, false, true));
        UiContext::instance().mount(&fx.app.http.navigatorRoot);
        // The single change is the refresh going to loading. The failure adds none, which is why
        // the status still reads loading.
        QCOMPARE(published.size(), 1);
        QCOMPARE(fx.state().fetchStatus, DataStatusEnum::loading);
    }

    // A refresh that fails lists again the rows it cleared, with their paging, under the row
    // an event brought meanwhile; the failure has a text to tell; the next page and the next
    // refresh load as before.
    void failedRefreshListsTheRowsAgain_data() {
        QTest::addColumn<FakeFault>("fault");
        QTest::addColumn<bool>("eventMeanwhile");
        QTest::addColumn<QString>("message");
        // The HTML of the page is not shown; the message is a short text that the body does not
        // contain.
        QTest::newRow("gateway's 502 page")
            << FakeFault::withStatus(502, "<html><body><h1>502 Bad Gateway</h1></body></html>",
                                     "text/html")
            << false << "Bad Response";
        // Nothing failed before this refresh, so there is no earlier text to keep and the fixed
        // one appears.
        QTest::newRow("refusal without a text") << FakeFault::withStatus(400, R"({"status":400})")
                                                << false << qtTrId("buyers_list_failed");
        // The request hangs so that the event can arrive first; the test then refuses it with the
        // server's text.
        QTest::newRow("server's text, an event meanwhile")
            << FakeFault::hanging() << true << "Server sibuk";
    }
    void failedRefreshListsTheRowsAgain() {
        QFETCH(FakeFault, fault);
        QFETCH(bool, eventMeanwhile);
        QFETCH(QString, message);
        BuyersFixture fx;
        fx.answerNextList(rowsOf({1, 2, 3}), true, 77);
        awaitTask(fx.cubit->getConversationList(std::nullopt, true));
        fx.backend().injectFault(listPath, fault.limitedTo(1));
        QCoro::Task<> refresh = fx.cubit->getConversationList(std::nullopt, false, true);
        if (eventMeanwhile) {
            // The event must come while the refresh is out, after the old rows were cleared and
            // before the failure brings them back.
            QVERIFY(QTest::qWaitFor([&] { return fx.backend().heldRequestCount() == 1; },
                                    appearLimitMs));
            ConversationEntity event;
            event.buyerId = 2;
            event.storeId = 1;
            event.lastMessage = QStringLiteral("Masih ada?");
            event.isOpposite = true;
            event.sendDate = QStringLiteral("2026-02-01T10:00:00Z");
            // The list is empty at this point, so the event creates the row for buyer 2. When the
            // old rows return, their own row 2 must not appear beside it, which gives 2, 1, 3 with
            // the event's message.
            fx.cubit->updateBuyerFromRealtime(event);
            fx.backend().refuseHeldRequests(500, R"({"status":500,"message":"Server sibuk"})");
        }
        awaitTask(std::move(refresh));
        QCOMPARE(fx.state().fetchStatus, DataStatusEnum::failed);
        QCOMPARE(fx.state().messageErrorText(), message);
        QCOMPARE(fx.buyerIds(),
                 eventMeanwhile ? (QList<qint64>{2, 1, 3}) : (QList<qint64>{1, 2, 3}));
        if (eventMeanwhile)
            QCOMPARE(fx.row(2)->lastMessage, QStringLiteral("Masih ada?"));
        // The refresh had set the cursor back to 0, so the old paging has to return along with the
        // rows; otherwise the next page would start from the top again.
        QCOMPARE(fx.state().param.cursor, qint64(77));
        QVERIFY(!fx.state().isLastPage);

        fx.answerNextList(rowsOf({4}));
        awaitTask(fx.cubit->getConversationList());
        QCOMPARE(fx.lastListQuery().queryItemValue(QStringLiteral("cursor")), QStringLiteral("77"));
        QCOMPARE(fx.buyerIds().size(), 4);
        // Row 4 has no date, like the listed rows 1 and 3, so sorting a next page must leave
        // undated rows in the order they came.
        QCOMPARE(fx.buyerIds().last(), qint64(4));

        fx.answerNextList(rowsOf({5, 6}));
        awaitTask(fx.cubit->getConversationList(std::nullopt, false, true));
        QCOMPARE(fx.state().fetchStatus, DataStatusEnum::loaded);
        // A refresh that succeeds replaces the list: none of the rows kept for a failure may come
        // back.
        QCOMPARE(fx.buyerIds(), (QList<qint64>{5, 6}));
        QVERIFY(!fx.state().messageError);
    }

    // Opening another conversation drops the fully opened one when it no longer fits.
    void removalOnSelect_data() {
        // Status and sentiment are the list's filter; the columns starting with "previous"
        // describe the conversation being left. It goes only if it was fully opened and no longer
        // matches the filter. An empty string leaves that part of the filter unset.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sentiment");
        QTest::addColumn<bool>("previousClosed");
        QTest::addColumn<QString>("previousSentiment");
        QTest::addColumn<BuyerOngoingEnum>("previousStage");
        QTest::addColumn<bool>("removed");
        const auto selected = BuyerOngoingEnum::selected;
        QTest::newRow("unread, read") << "unread"
                                      << "" << false << "" << selected << true;
        // At the selecting stage the conversation does not count as read yet, so it still fits the
        // unread filter.
        QTest::newRow("unread, only selecting")
            << "unread"
            << "" << false << "" << BuyerOngoingEnum::selecting << false;
        QTest::newRow("closed, reopened") << "closed"
                                          << "" << false << "" << selected << true;
        QTest::newRow("closed, still closed") << "closed"
                                              << "" << true << "" << selected << false;
        QTest::newRow("opened, closed") << "opened"
                                        << "" << true << "" << selected << true;
        QTest::newRow("opened, open") << "opened"
                                      << "" << false << "" << selected << false;
        QTest::newRow("negative, changed") << ""
                                           << "negative" << false << "positive" << selected << true;
        QTest::newRow("negative, still") << ""
                                         << "negative" << false << "negative" << selected << false;
        // The open conversation still fits the status but not the sentiment; one mismatch is
        // enough to remove it.
        QTest::newRow("opened and negative, changed")
            << "opened"
            << "negative" << false << "neutral" << selected << true;
        QTest::newRow("no filter") << ""
                                   << "" << true << "" << selected << false;
    }
    void removalOnSelect() {
        QFETCH(QString, status);
        QFETCH(QString, sentiment);
        QFETCH(bool, previousClosed);
        QFETCH(QString, previousSentiment);
        QFETCH(BuyerOngoingEnum, previousStage);
        QFETCH(bool, removed);
        BuyersFixture fx;
        ConversationParam param;
        if (!status.isEmpty())
            param.status = status;
        if (!sentiment.isEmpty())
            param.sentiment = sentiment;
        fx.loadRows(rowsOf({1, 2, 3}), param);
        // The loaded row has neither a closed flag nor a sentiment of its own, so the case sets
        // them on a copy and hands that over with the selection.
        ConversationEntity previous = *fx.row(1);
        previous.isClosed = previousClosed;
        if (!previousSentiment.isEmpty())
            previous.sentiment = previousSentiment;
        fx.cubit->selectBuyer(previous, previousStage);
        // This second selection is what triggers the removal; the first only makes buyer 1 the one
        // to be left.
        fx.cubit->selectBuyer(*fx.row(2), BuyerOngoingEnum::selecting);
        QCOMPARE(fx.row(1) == nullptr, removed);
        QCOMPARE(fx.state().activeBuyerId(), std::optional<qint64>(2));
    }

    void selectClearsUnreadUnlessAsked_data() {
        QTest::addColumn<bool>("nullable");
        QTest::newRow("cleared") << true;
        QTest::newRow("kept") << false;
    }
    void selectClearsUnreadUnlessAsked() {
        QFETCH(bool, nullable);
        BuyersFixture fx;
        QJsonObject row = rowJson(1);
        row.insert(QStringLiteral("unread_message_count"), 4);
        fx.loadRows({row});
        fx.cubit->selectBuyer(*fx.row(1), BuyerOngoingEnum::selecting, nullable);
        // Cleared means no value at all, not a count of 0.
        QCOMPARE(fx.row(1)->unreadMessageCount, nullable ? std::nullopt : std::optional<qint64>(4));
        QCOMPARE(fx.state().activeStageValue(), int(BuyerOngoingEnum::selecting));
    }

    // Removing a buyer no row has still publishes, with a new time.
    void removeUnknownBuyerPublishesNewTime() {
        BuyersFixture fx;
        fx.loadRows(rowsOf({1}));
        const auto before = fx.state().time;
        fx.cubit->removeBuyer(99);
        QCOMPARE(fx.buyerIds(), QList<qint64>{1});
        // The manual clock is not advanced between the two readings, so the time has to grow
        // without its help.
        QVERIFY(fx.state().time > before);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included
// below, after the definition.
PELNARI_TEST(BuyersLoadTest)
#include "test_buyers_loads.moc"
