/*
 * Tests the search field's logic without a window: a PanelSearch is connected to real buyers and
 * orders cubits over a fake backend. Text goes in through textEdited, a manual clock decides when
 * the typing pause is over, and the resulting list request is read back from the backend. Time
 * moves only when a test advances the clock, so the delay can be checked to the millisecond, while
 * the replies still arrive asynchronously and are awaited.
 */
#include "commerce/panel_search.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/orders/orders_cubit.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "feature/domain/usecases/order/get_orders_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString ordersOfA = u"order/801/90009/list"_s;

// Members are built in this order and destroyed in reverse. The fixture and the clock come first
// because the cubits and the search take what they need from them, and the search goes before the
// cubits it points to.
struct SearchBench {
    InboxActionFixture fixture;
    ManualClock clock;
    BuyersCubit buyers{fixture.get<GetConversationListUseCase>(),
                       fixture.get<UnreadMessageUseCase>(), clock};
    OrdersCubit orders{fixture.get<GetOrdersUseCase>()};
    PanelSearch search{clock};

    SearchBench() { search.setHolders(PanelSearch::Kind::orders, &buyers, &orders); }

    void openConversation(std::optional<qint64> storeId) {
        ConversationEntity conversation;
        conversation.buyerId = 90009;
        conversation.storeId = storeId;
        conversation.channelId = 131076;
        buyers.selectBuyer(conversation, BuyerOngoingEnum::selected);
    }
    qsizetype queries() const { return fixture.requestsTo(ordersOfA); }
    QUrlQuery lastQuery() {
        // Needs at least one recorded request, so tests wait for the count before they call it.
        return QUrlQuery(QString::fromUtf8(fixture.backend().requestsTo(ordersOfA).last().query));
    }
};

} // namespace

// The order search waits for a pause in typing and then asks page 1 for what was typed.
class OrderSearchTest : public QObject {
    Q_OBJECT
private slots:
    // Three keys 100 ms apart: one query, 500 ms after the third, with all three.
    void quickTypingSendsOneQuery() {
        SearchBench bench;
        bench.openConversation(801);
        bench.search.textEdited(u"I"_s);
        bench.clock.advance(std::chrono::milliseconds(100));
        bench.search.textEdited(u"IN"_s);
        bench.clock.advance(std::chrono::milliseconds(100));
        bench.search.textEdited(u"INV"_s);
        // This is 699 ms after the first key. A delay that did not restart with each key would
        // have sent its query at 500 ms, so a count of 0 proves the restart.
        bench.clock.advance(std::chrono::milliseconds(499));
        QCOMPARE(bench.queries(), 0);
        bench.clock.advance(std::chrono::milliseconds(1));
        QTRY_COMPARE(bench.queries(), 1);
        QCOMPARE(bench.lastQuery().queryItemValue(u"q"_s), u"INV"_s);
        QCOMPARE(bench.lastQuery().queryItemValue(u"page"_s), u"1"_s);
        QCOMPARE(bench.lastQuery().queryItemValue(u"page_size"_s), u"25"_s);
        // The first load has to finish before the field is emptied, so that the second query is
        // not mixed up with one still under way.
        QTRY_VERIFY(bench.orders.state().loaded());

        // Emptied: page 1 without a search text.
        bench.search.textEdited(QString());
        bench.clock.advance(PanelSearch::searchDelay);
        QTRY_COMPARE(bench.queries(), 2);
        QCOMPARE(bench.lastQuery().queryItemValue(u"q"_s), QString());
        // The stored search text is an empty string and not an absent value; the optional is set
        // in both halves of this test.
        QCOMPARE(bench.orders.state().param.q, std::optional<QString>(QString()));
    }

    // Without a conversation, or one without a store, nothing is asked.
    void nothingWithoutStore_data() {
        QTest::addColumn<bool>("active");
        QTest::newRow("no conversation") << false;
        QTest::newRow("no store") << true;
    }
    void nothingWithoutStore() {
        QFETCH(bool, active);
        SearchBench bench;
        if (active)
            bench.openConversation(std::nullopt);
        bench.search.textEdited(u"INV"_s);
        // Twice the delay leaves no doubt that a waiting search would have fired by now.
        bench.clock.advance(PanelSearch::searchDelay * 2);
        QCOMPARE(bench.fixture.backend().requestsTo(u"order"_s).size(), 0);
        // The page number is still 0, so not even the state of a load was begun.
        QCOMPARE(bench.orders.state().param.page, 0);
    }

    // A field that goes takes its waiting search with it.
    void removedFieldSendsNothing() {
        SearchBench bench;
        bench.openConversation(801);
        // A second search on the same clock and cubits, separate from the bench's own, so it can
        // be destroyed while its delay is still running.
        auto field = std::make_unique<PanelSearch>(bench.clock);
        field->setHolders(PanelSearch::Kind::orders, &bench.buyers, &bench.orders);
        field->textEdited(u"INV"_s);
        field.reset();
        bench.clock.advance(PanelSearch::searchDelay * 2);
        QCOMPARE(bench.queries(), 0);
    }

    // Refresh loads the current query again, but not while a page is loading.
    void refreshWaitsForTheLoad() {
        SearchBench bench;
        bench.openConversation(801);
        // Holds the first list request, which keeps the orders in their loading state until the
        // test releases it.
        bench.fixture.backend().injectFault("GET", u"order/{storeId}/{buyerId}/list"_s,
                                            FakeFault::hanging().limitedTo(1));
        bench.search.textEdited(u"INV"_s);
        bench.clock.advance(PanelSearch::searchDelay);
        QTRY_COMPARE(bench.fixture.backend().heldRequestCount(), 1);
        QVERIFY(bench.search.listLoading());
        bench.search.refresh();
        // The refresh made during loading is dropped and not queued: the count is still 1, and the
        // next query comes from the refresh after the load.
        QCOMPARE(bench.queries(), 1);
        bench.fixture.backend().releaseHeldRequests();
        QTRY_VERIFY(bench.orders.state().loaded());
        bench.search.refresh();
        QTRY_COMPARE(bench.queries(), 2);
        // The refresh repeats the search text and does not fall back to the unfiltered list.
        QCOMPARE(bench.lastQuery().queryItemValue(u"q"_s), u"INV"_s);
    }
};

PELNARI_TEST(OrderSearchTest)
#include "test_order_search.moc"
