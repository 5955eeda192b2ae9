/*
 * Drives the cubits for orders, products, vouchers and order detail through their use cases
 * against a fake backend, then checks the published state and the recorded requests. The list
 * tests share one paging pattern: a call with a param starts a query at page 1, a call without one
 * asks for the page after the stored one, and a call with true starts over with the stored query.
 * Faults must be set before the call they should hit. Held requests have to be released before
 * their task is awaited, and time-dependent voucher tests move a manual clock instead of sleeping.
 */
#include "cubits/order/order_cubit.h"
#include "cubits/orders/orders_cubit.h"
#include "cubits/products/products_cubit.h"
#include "cubits/vouchers/vouchers_cubit.h"
#include "feature/domain/usecases/order/get_order_detail_use_case.h"
#include "feature/domain/usecases/order/get_orders_use_case.h"
#include "feature/domain/usecases/product/get_products_use_case.h"
#include "feature/domain/usecases/voucher/get_vouchers_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

// The braces stand for path segments, so one pattern matches any store and buyer when a fault is
// set. Recorded requests are looked up by the concrete path instead, such as product/501/list. The
// voucher path has no placeholder and serves both purposes.
const QString ordersPattern = QStringLiteral("order/{storeId}/{buyerId}/list");
const QString productsPattern = QStringLiteral("product/{storeId}/list");
const QString vouchersPath = QStringLiteral("channel/list/voucher");

// Seed: store 501 sells 28 products; buyers 90009 and 90039 have orders in store 801.
constexpr qint64 productStore = 501;
constexpr qint64 orderStore = 801;
constexpr qint64 firstBuyer = 90009;
constexpr qint64 secondBuyer = 90039;
// Store 601 is a Shopee store.
constexpr qint64 voucherStore = 601;
constexpr qint64 voucherChannel = 64;

// Leaves the page and the remaining fields at their defaults, so the param describes a new query
// and not a position in the list.
OrderParam ordersOf(qint64 buyerId, qint64 storeId = orderStore) {
    OrderParam param;
    param.buyerId = buyerId;
    param.storeId = storeId;
    return param;
}

// Without a search text, q stays an empty optional, which is different from searching for an empty
// string.
ProductParam productsOf(qint64 storeId, std::optional<QString> search = {}) {
    ProductParam param;
    param.storeId = storeId;
    param.q = std::move(search);
    return param;
}

VoucherParam vouchersWith(const QString& status) {
    VoucherParam param;
    param.channelId = voucherChannel;
    param.storeId = voucherStore;
    param.status = status;
    return param;
}

// Needs at least one recorded request for the path: last() must not be called on an empty list.
// Call it only after the request has been awaited.
QUrlQuery lastQuery(const FakeBackend& backend, const QString& path) {
    return QUrlQuery(QString::fromUtf8(backend.requestsTo(path).last().query));
}

// Joins the page values in the order the requests were recorded, so a single comparison checks
// count, order and repeats. Requests for pages 1, 2, 3 and 3 again give "1,2,3,3"; a request
// without a page item would leave an empty place between the commas.
QString pagesOf(const FakeBackend& backend, const QString& path) {
    QStringList pages;
    for (const RecordedRequest& request : backend.requestsTo(path))
        pages.append(
            QUrlQuery(QString::fromUtf8(request.query)).queryItemValue(QStringLiteral("page")));
    return pages.join(QLatin1Char(','));
}

// `count` vouchers of the store that run now.
void seedOngoingVouchers(FakeWorld& world, int count) {
    // The window is built around the real current time, from one day ago to five days ahead, so
    // the vouchers count as ongoing on whatever day the test runs. A ManualClock in the test has
    // no influence on these dates.
    const QDateTime now = QDateTime::currentDateTime();
    // Numbering starts at 1 on every call, so a second call on the same world would insert VT-1,
    // VT-2 and so on again.
    for (int number = 1; number <= count; ++number)
        world.vouchers.insert(
            {{QStringLiteral("voucher_id"), QStringLiteral("VT-%1").arg(number)},
             {QStringLiteral("store_id"), voucherStore},
             {QStringLiteral("voucher_code"), QStringLiteral("T%1").arg(number)},
             {QStringLiteral("title"), QStringLiteral("Voucher %1").arg(number)},
             {QStringLiteral("attachment_type"), 7},
             {QStringLiteral("enable"), true},
             {QStringLiteral("redemption_duration"),
              QJsonObject{{QStringLiteral("start_time"), now.addDays(-1).toString(Qt::ISODate)},
                          {QStringLiteral("end_time"), now.addDays(5).toString(Qt::ISODate)}}}});
}

} // namespace

// Qt Test runs the private slots as separate tests, and a slot whose name ends in _data fills the
// table for the slot of the same name. Each test builds its own fixture and cubits, so no seeded
// rows, faults or recorded requests carry over between them.
class CommerceListsTest : public QObject {
    Q_OBJECT

private slots:
    // Page 1 of a new query, then page after page until an empty one; after that the same
    // page is asked again.
    void productPages() {
        InboxActionFixture fixture;
        ProductsCubit cubit(fixture.get<GetProductsUseCase>());
        // Before the first query the page is 0, meaning nothing is loaded yet; the next page is
        // the stored page plus one.
        QCOMPARE(cubit.state().param.storeId, -1);
        QCOMPARE(cubit.state().param.page, 0);
        QList<ProductsState> states;
        // Copies the state at every signal, because state() afterwards shows only the latest one
        // and the short loading step would be missed.
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.getProducts(false, productsOf(productStore)));
        // One call publishes exactly two states, loading and then the result. The loading state
        // still has page 0, since the page number moves on only when the reply arrives.
        QCOMPARE(states.size(), 2);
        QVERIFY(states.first().loading());
        QCOMPARE(states.first().param.page, 0);
        QCOMPARE(lastQuery(fixture.backend(), QStringLiteral("product/501/list"))
                     .queryItemValue(QStringLiteral("pageSize")),
                 QStringLiteral("25"));
        QCOMPARE(cubit.state().products.size(), 25);
        QCOMPARE(cubit.state().param.page, 1);

        // With 28 products and 25 per page, page 1 brings 25 rows and page 2 the remaining 3. Page
        // 3 is empty, which leaves the row count at 28 and marks the last page.
        awaitTask(cubit.getProducts());
        awaitTask(cubit.getProducts());
        QVERIFY(cubit.state().isLastPage);
        QCOMPARE(cubit.state().products.size(), 28);
        // The last-page mark does not block a further call. The empty page 3 did not move the
        // stored page beyond 2, so this fourth call asks for page 3 once more and the rows stay as
        // they are.
        awaitTask(cubit.getProducts());
        QCOMPARE(pagesOf(fixture.backend(), QStringLiteral("product/501/list")),
                 QStringLiteral("1,2,3,3"));
        QCOMPARE(cubit.state().products.size(), 28);
        QVERIFY(cubit.state().loaded());

        // A search starts again at page 1 with the text.
        awaitTask(
            cubit.getProducts(false, productsOf(productStore, QStringLiteral("BAT-501-001"))));
        QCOMPARE(lastQuery(fixture.backend(), QStringLiteral("product/501/list"))
                     .queryItemValue(QStringLiteral("q")),
                 QStringLiteral("BAT-501-001"));
        // The one match replaces the 28 earlier rows; a new query never appends to the old list.
        QCOMPARE(cubit.state().products.size(), 1);
        QCOMPARE(cubit.state().param.page, 1);

        // A reply without "data" is an empty page.
        FakeFault noData = FakeFault::withStatus(200, R"({"status":200,"message":"OK"})");
        // The limit of one confines the fault to the next matching request.
        fixture.backend().injectFault("GET", productsPattern, noData.limitedTo(1));
        // Refreshing takes no param, so the search text has to come from the stored query, and it
        // must survive even though the reply empties the list.
        awaitTask(cubit.getProducts(true));
        QVERIFY(cubit.state().loaded());
        QVERIFY(cubit.state().isLastPage);
        QVERIFY(cubit.state().products.isEmpty());
        QCOMPARE(cubit.state().param.q, QStringLiteral("BAT-501-001"));
    }

    // While a page is under way a call for the next page sends and publishes nothing.
    void nextPageWhileLoadingIsIgnored() {
        InboxActionFixture fixture;
        ProductsCubit cubit(fixture.get<GetProductsUseCase>());
        fixture.backend().injectFault("GET", productsPattern, FakeFault::hanging().limitedTo(1));
        QCoro::Task<> first = cubit.getProducts(false, productsOf(productStore));
        // The task has started but its request may reach the backend only after the event loop has
        // run, so wait until it is really held before making the second call.
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);
        // The spy is created after the loading state was published, so it counts only what the
        // ignored call might add.
        QSignalSpy published(&cubit, &CubitBase::stateChanged);

        awaitTask(cubit.getProducts());

        QCOMPARE(published.size(), 0);
        QCOMPARE(fixture.backend().requestsTo(QStringLiteral("product/501/list")).size(), 1);
        // Lets the held first page finish; awaiting the task before this would wait for a reply
        // that is still being held. The 25 rows show that the ignored call did not disturb the
        // running one.
        fixture.backend().releaseHeldRequests();
        awaitTask(std::move(first));
        QCOMPARE(cubit.state().products.size(), 25);
    }

    // The agent opens another conversation while the first buyer's orders are under way: only
    // the second buyer's orders show, and the list names the buyer and store it holds.
    void fastBuyerSwitchShowsOnlyTheNewBuyer() {
        InboxActionFixture fixture;
        OrdersCubit cubit(fixture.get<GetOrdersUseCase>());
        // Only the first buyer's request hangs. The second buyer's request matches the same
        // pattern, but the fault is used up by then and it is answered normally.
        fixture.backend().injectFault("GET", ordersPattern, FakeFault::hanging().limitedTo(1));
        QCoro::Task<> stale = cubit.getOrders(false, ordersOf(firstBuyer));
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);

        awaitTask(cubit.getOrders(false, ordersOf(secondBuyer)));
        // A full copy taken before the old reply is let through. Comparing whole states afterwards
        // catches any change the late reply makes, not just a change in the rows.
        const OrdersState shown = cubit.state();
        fixture.backend().releaseHeldRequests();
        awaitTask(std::move(stale));

        QCOMPARE(cubit.state(), shown);
        QCOMPARE(cubit.state().param.buyerId, secondBuyer);
        QCOMPARE(cubit.state().param.storeId, orderStore);
        QCOMPARE(cubit.state().orders.size(), 4);
        // Reads the expected ids from the backend's own rows, so the check below proves that each
        // shown order belongs to the second buyer rather than just that the count is right.
        const QList<QJsonObject> ofSecond =
            fixture.backend().world().orders.where([](const QJsonObject& row) {
                return row.value(QStringLiteral("buyer_id")).toInteger() == secondBuyer;
            });
        for (const OrderEntity& order : cubit.state().orders) {
            QVERIFY(std::any_of(ofSecond.begin(), ofSecond.end(), [&](const QJsonObject& row) {
                return row.value(QStringLiteral("order_id")).toString() == order.orderId;
            }));
        }
        QCOMPARE(lastQuery(fixture.backend(), QStringLiteral("order/801/90039/list"))
                     .queryItemValue(QStringLiteral("page_size")),
                 QStringLiteral("25"));
    }

    // Each row names the list, the screen language, the kind of failing reply and the message the
    // user should see. A text sent by the server wins; otherwise the message depends on the list
    // and the language, as with "Gagal mendapatkan data produk" for id.
    void listFailure_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("language");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("orders, server text")
            << "orders"
            << "en" << ActionReply::refusedWithText << serverRefusalText;
        QTest::newRow("orders, server without text, en")
            << "orders"
            << "en" << ActionReply::refusedNoText << "Failed to get order data";
        QTest::newRow("products, unreadable, id")
            << "products"
            << "id" << ActionReply::unreadable << "Gagal mendapatkan data produk";
        QTest::newRow("vouchers, unreadable, en")
            << "vouchers"
            << "en" << ActionReply::unreadable << "Failed to get voucher data";
        QTest::newRow("vouchers, no screen") << "vouchers"
                                             << "" << ActionReply::unreadable << "failed";
        // The voucher list is read by POST; a gateway's page fails it as it fails the lists
        // read by GET, never as a change that may have been saved.
        for (const char* list : {"orders", "products", "vouchers"})
            QTest::addRow("%s, gateway's page", list)
                << list << "id" << ActionReply::gatewayPage << "Bad Response";
    }

    // A failed next page keeps the rows and the query; the next call asks that page again.
    void listFailure() {
        QFETCH(QString, list);
        QFETCH(QString, language);
        QFETCH(ActionReply, reply);
        QFETCH(QString, message);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        ManualClock clock;
        OrdersCubit orders(fixture.get<GetOrdersUseCase>());
        ProductsCubit products(fixture.get<GetProductsUseCase>());
        VouchersCubit vouchers(fixture.get<GetVouchersUseCase>(), clock);
        // 30 vouchers at 25 per page guarantee a second page, which the voucher rows need for the
        // failing call and the repeated one.
        seedOngoingVouchers(fixture.backend().world(), 30);

        // The first page, then a failing second page, then the second page again.
        std::function<QCoro::Task<>(bool)> call;
        // These two functions hide the differences between the cubits, so the steps below are
        // written once. The tuple holds row count, stored page, message text and failed flag, in
        // that order; the std::get indexes further down depend on it.
        std::function<std::tuple<qsizetype, qint64, QString, bool>()> seen;
        QByteArray method = "GET";
        QString pattern;
        if (list == QLatin1String("orders")) {
            call = [&](bool first) {
                return first ? orders.getOrders(false, ordersOf(firstBuyer)) : orders.getOrders();
            };
            seen = [&] {
                const OrdersState& s = orders.state();
                return std::make_tuple(s.orders.size(), s.param.page, s.messageText(), s.failed());
            };
            pattern = ordersPattern;
        } else if (list == QLatin1String("products")) {
            call = [&](bool first) {
                return first ? products.getProducts(false, productsOf(productStore))
                             : products.getProducts();
            };
            seen = [&] {
                const ProductsState& s = products.state();
                return std::make_tuple(s.products.size(), s.param.page, s.messageText(),
                                       s.failed());
            };
            pattern = productsPattern;
        } else {
            call = [&](bool first) {
                return first ? vouchers.getVouchers(false, vouchersWith(QStringLiteral("ongoing")))
                             : vouchers.getVouchers();
            };
            seen = [&] {
                const VouchersState& s = vouchers.state();
                return std::make_tuple(s.vouchers.size(), s.param.page, s.messageText(),
                                       s.failed());
            };
            method = "POST";
            pattern = vouchersPath;
        }
        awaitTask(call(true));
        const auto [rows, page, text, failed] = seen();
        QVERIFY(!failed);
        QVERIFY(rows > 0);

        // Set after the first page has loaded and meant for the next request only, so page 1
        // succeeds, the second call fails and the third gets normal data.
        fixture.answerNext(method, pattern, reply);
        awaitTask(call(false));
        // Row count and page must equal the values from before the failure. If the page moved on
        // here, the next call would skip the rows of the failed page.
        QCOMPARE(seen(), std::make_tuple(rows, page, message, true));

        awaitTask(call(false));
        // The first call stored page 1 and the failure left it there, so the repeated call ends at
        // page 2. Success also has to clear the old failure message.
        QCOMPARE(std::get<1>(seen()), page + 1);
        QVERIFY(!std::get<3>(seen()));
        QCOMPARE(std::get<2>(seen()), QString());
    }

    // The second page carries the first reply's token; a refresh asks page 1 without one.
    void voucherPagesFollowTheToken() {
        InboxActionFixture fixture;
        seedOngoingVouchers(fixture.backend().world(), 30);
        ManualClock clock;
        VouchersCubit cubit(fixture.get<GetVouchersUseCase>(), clock);
        QCOMPARE(cubit.state().param.status, QStringLiteral("ongoing"));
        QCOMPARE(cubit.state().param.channelId, -1);

        awaitTask(cubit.getVouchers(false, vouchersWith(QStringLiteral("ongoing"))));
        const QJsonObject first = fixture.lastBody(vouchersPath);
        QCOMPARE(first.value(QStringLiteral("page")).toInteger(), 1);
        QCOMPARE(first.value(QStringLiteral("pageSize")).toInteger(), 25);
        QCOMPARE(first.value(QStringLiteral("channel_id")).toInteger(), voucherChannel);
        QVERIFY(!first.contains(QStringLiteral("next_page_token")));
        // Kept as a copy, because the state changes with the next call and the request for page 2
        // must be compared with the token from the first reply.
        const std::optional<QString> token = cubit.state().param.nextPageToken;
        QVERIFY(token && !token->isEmpty());
        const qsizetype firstPage = cubit.state().vouchers.size();
        QCOMPARE(firstPage, 25);

        awaitTask(cubit.getVouchers());
        const QJsonObject second = fixture.lastBody(vouchersPath);
        QCOMPARE(second.value(QStringLiteral("page")).toInteger(), 2);
        QCOMPARE(second.value(QStringLiteral("next_page_token")).toString(), *token);
        QVERIFY(cubit.state().vouchers.size() > firstPage);
        // The last page brings no token: the stored one stays.
        QCOMPARE(cubit.state().param.nextPageToken, token);

        // The token from the first reply is still stored at this point, so the refresh has to
        // leave it out of the request on purpose. The rows go back to 25 because page 1 replaces
        // the list.
        awaitTask(cubit.getVouchers(true));
        const QJsonObject refreshed = fixture.lastBody(vouchersPath);
        QCOMPARE(refreshed.value(QStringLiteral("page")).toInteger(), 1);
        QVERIFY(!refreshed.contains(QStringLiteral("next_page_token")));
        QCOMPARE(cubit.state().vouchers.size(), 25);
    }

    // A status change shows loading at once and asks one second later; a second change within
    // that second replaces the waiting request.
    void statusChangeWaitsOneSecond() {
        InboxActionFixture fixture;
        ManualClock clock;
        VouchersCubit cubit(fixture.get<GetVouchersUseCase>(), clock);
        // The third argument asks for the delayed form. The task ends while the request is still
        // waiting, so awaiting it does not need the clock to move, and the new status is already
        // in the state.
        awaitTask(cubit.getVouchers(false, vouchersWith(QStringLiteral("ongoing")), true));
        QVERIFY(cubit.state().loading());
        QCOMPARE(cubit.state().param.status, QStringLiteral("ongoing"));
        clock.advance(std::chrono::milliseconds(999));
        QCOMPARE(fixture.requestsTo(vouchersPath), 0);

        // A next-page call while waiting is ignored; a new status replaces the waiting one.
        awaitTask(cubit.getVouchers());
        awaitTask(cubit.getVouchers(false, vouchersWith(QStringLiteral("upcoming")), true));
        // The clock now stands at 1998 ms, well past the 1000 ms at which the first change would
        // have been sent. Still no request proves that the second change cancelled the first and
        // started its own full second.
        clock.advance(std::chrono::milliseconds(999));
        QCOMPARE(fixture.requestsTo(vouchersPath), 0);
        clock.advance(std::chrono::milliseconds(1));
        // Moving the clock only starts the request; its reply comes through the event loop, so the
        // state has to be polled.
        QTRY_VERIFY(cubit.state().loaded());
        QCOMPARE(fixture.requestsTo(vouchersPath), 1);
        QCOMPARE(fixture.lastBody(vouchersPath).value(QStringLiteral("status")).toString(),
                 QStringLiteral("upcoming"));
        QCOMPARE(cubit.state().param.status, QStringLiteral("upcoming"));
        QCOMPARE(cubit.state().param.page, 1);

        // A delayed request that fails is handled as an immediate one.
        fixture.answerNext("POST", vouchersPath, ActionReply::refusedWithText);
        // Goes straight to the delayed entry point, with no task to await; the outcome can be seen
        // only through the state once the clock has moved one second.
        cubit.onDelayedVouchers(vouchersWith(QStringLiteral("ongoing")));
        clock.advance(std::chrono::seconds(1));
        QTRY_VERIFY(cubit.state().failed());
        QCOMPARE(cubit.state().messageText(), serverRefusalText);
    }

    // The expected status is written as text and compared with the enum's name. The unknown order
    // uses the backend's normal answer, so its failure comes from the missing row and not from an
    // injected fault.
    void orderDetail_data() {
        QTest::addColumn<bool>("knownOrder");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("seeded order") << true << ActionReply::served << "loaded"
                                      << "";
        QTest::newRow("unknown order") << false << ActionReply::served << "failed"
                                       << "Pesanan tidak ditemukan";
        QTest::newRow("server without text") << true << ActionReply::refusedNoText << "failed"
                                             << "";
        QTest::newRow("unreadable") << true << ActionReply::unreadable << "failed"
                                    << "Failed to get order data";
    }

    void orderDetail() {
        QFETCH(bool, knownOrder);
        QFETCH(ActionReply, reply);
        QFETCH(QString, status);
        QFETCH(QString, message);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(QStringLiteral("en"));
        // Buyer, store and order id come from the same seeded row, so they fit together. In the
        // unknown case only the order id is replaced, which leaves it as the single reason for the
        // failure.
        const QJsonObject seeded = fixture.backend().world().orders.rows().first();
        const QString orderId = knownOrder ? seeded.value(QStringLiteral("order_id")).toString()
                                           : QStringLiteral("INV/none");
        fixture.answerNext("GET", QStringLiteral("order/{storeId}/{buyerId}/{orderId}"), reply);
        OrderCubit cubit(fixture.get<GetOrderDetailUseCase>());

        awaitTask(cubit.getDetailOrder(seeded.value(QStringLiteral("buyer_id")).toInteger(),
                                       orderId,
                                       seeded.value(QStringLiteral("store_id")).toInteger()));

        QCOMPARE(enumName(cubit.state().status), status);
        QCOMPARE(cubit.state().message, message);
        // The detail must be there exactly when the status is loaded, so a failed request may not
        // leave a half-filled order behind. The check below runs only when there is a detail to
        // read.
        QCOMPARE(cubit.state().detail.has_value(), status == QLatin1String("loaded"));
        if (cubit.state().detail)
            QCOMPARE(cubit.state().detail->orderId, orderId);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file:
// its generated meta-object code has to be compiled together with the class definition.
PELNARI_TEST(CommerceListsTest)
#include "test_commerce_lists.moc"
