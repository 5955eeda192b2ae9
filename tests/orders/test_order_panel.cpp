/*
 * Runs the desktop inbox, and once the phone layout, against a fake backend and checks the order
 * panel from the outside. Each test builds its own OrderPanel, seeds orders or injects a fault,
 * opens a conversation, and then compares the rows and dialogs shown with the requests the backend
 * recorded. Since loading is asynchronous, results are awaited with the QTRY macros, while a plain
 * comparison states what must already hold at that point. Faults and seeded data have to be in
 * place before the action that triggers the request. The toast and the theme are shared by the
 * whole process, so they are reset after each test.
 */
#include "commerce/order_dialogs.h"
#include "core/configs/qml/app_theme.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "order_panel.h"
#include "support/captured_messages.h"
#include "support/local_zone.h"
#include "support/test_registry.h"
#include "ui_support/list_pull.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The braces are placeholders for the ids, so a fault set on this pattern catches the list request
// of whichever buyer asks next.
const QString listPattern = u"order/{storeId}/{buyerId}/list"_s;

// The clickable value of a card's field (the tracking number's link).
QQuickItem* fieldValue(const OrderPanel& panel, const QString& field) {
    // Null when the field or its value is not there yet, which lets a caller poll until the card
    // has been built.
    QQuickItem* row = panel.tree.item(field);
    return row ? row->findChild<QQuickItem*>(u"orderFieldValue"_s) : nullptr;
}

// The order the panel lists in this row.
QString orderIdAt(const OrderPanel& panel, int row) {
    // Reads the driver without a null check, so the panel must already be showing its list.
    return panel.orders()->rowModel()->get(row).toMap().value(u"orderId"_s).toString();
}

} // namespace

// The order panel in the desktop inbox's right column: the active buyer's orders load, page
// and follow the conversation; a card opens the detail and the tracking and sends the order
// into the conversation it was listed for.
class OrderPanelTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // Both objects are singletons that outlive the panel. A test that fails between
        // setDark(true) and setDark(false) would otherwise leave the next one in the dark theme.
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // 25 orders fill page 1; the end of the list asks for page 2, which is empty: paging
    // stops there.
    void pagesUntilAnEmptyPage() {
        OrderPanel panel;
        // Exactly one full page: 25 rows for a page size of 25 cannot reveal that nothing follows,
        // so the list has to ask for page 2 to find out.
        panel.seedOrders(OrderPanel::buyerA, 25);
        panel.open(OrderPanel::buyerA);
        QTRY_COMPARE(panel.orderRows(), 25);
        QCOMPARE(panel.orderQueries(OrderPanel::buyerA).size(), 1);
        QCOMPARE(panel.orderQueries(OrderPanel::buyerA).first().queryItemValue(u"page"_s), u"1"_s);
        QCOMPARE(panel.orderQueries(OrderPanel::buyerA).first().queryItemValue(u"page_size"_s),
                 u"25"_s);

        auto* rows = panel.tree.find<QQuickItem>(u"orderList"_s)
                         ->findChild<QQuickItem*>(u"commerceListRows"_s);
        QVERIFY(rows);
        // positionViewAtEnd is a function of the QML list and has no C++ declaration here, so it
        // is called by name. Scrolling there is what triggers the second request, without calling
        // the driver.
        QMetaObject::invokeMethod(rows, "positionViewAtEnd");
        QTRY_COMPARE(panel.orderQueries(OrderPanel::buyerA).size(), 2);
        QCOMPARE(panel.orderQueries(OrderPanel::buyerA).last().queryItemValue(u"page"_s), u"2"_s);
        // The request count rises when page 2 is asked for, but lastPage turns true only after its
        // empty reply is handled. Waiting for it makes the checks below meaningful.
        QTRY_VERIFY(panel.orders()->lastPage());
        QCOMPARE(panel.orderRows(), 25);
        // Reaching the end again after the empty page must not send a third request, so the count
        // stays at 2.
        panel.orders()->reachedEnd();
        QCOMPARE(panel.orderQueries(OrderPanel::buyerA).size(), 2);
    }

    // A pull down past the top shows the ring while held and reads page 1 again once let go;
    // while a page loads a pull asks nothing. Products and vouchers share the same frame.
    void pullReadsFirstPage_data() {
        QTest::addColumn<bool>("pageRunning");
        // At rest one request precedes the pull, and with the next page running there are two, the
        // second of them still unanswered.
        QTest::newRow("at rest") << false;
        QTest::newRow("next page running") << true;
    }
    void pullReadsFirstPage() {
        QFETCH(bool, pageRunning);
        OrderPanel panel;
        // With 30 orders page 1 is full and 5 more remain, so a next page really exists for the
        // case that keeps it loading.
        panel.seedOrders(OrderPanel::buyerA, 30);
        panel.open(OrderPanel::buyerA);
        QTRY_COMPARE(panel.orderRows(), 25);
        auto* rows = panel.tree.find<QQuickItem>(u"orderList"_s)
                         ->findChild<QQuickItem*>(u"commerceListRows"_s);
        QVERIFY(rows);
        if (pageRunning) {
            // The fault is set after page 1 has arrived and holds a single request, so it is page
            // 2 that hangs and keeps the list in its loading state during the pull.
            panel.world.backend.injectFault("GET", listPattern, FakeFault::hanging().limitedTo(1));
            panel.orders()->reachedEnd();
            QTRY_COMPARE(panel.world.backend.heldRequestCount(), 1);
        }
        // The pull has to start from a list that has stopped moving at its top, otherwise the drag
        // would merely scroll the rows.
        QTRY_VERIFY(listAtRest(rows) && rows->property("atYBeginning").toBool());
        // Counted after the held request has gone out, so the comparisons below measure just what
        // the pull adds.
        const qsizetype asked = panel.orderQueries(OrderPanel::buyerA).size();
        bool ringShown = false;
        // The callback runs while the list is held down, the time in which the ring has to be
        // visible. The result is kept in a flag and verified after the pull has ended.
        QVERIFY(pullList(panel.tree.window(), rows, true, [&] {
            ringShown = panel.tree.shownItem(u"pullToRefreshRing"_s) != nullptr;
            if (!pageRunning) {
                panel.tree.screenshot(u"orders_pull.png"_s);
                AppTheme::instance().setDark(true);
                panel.tree.screenshot(u"orders_pull_dark.png"_s);
                AppTheme::instance().setDark(false);
            }
        }));
        QVERIFY(ringShown);
        QTRY_VERIFY(listAtRest(rows));
        if (pageRunning) {
            // Nothing may have been added to the count. The held request is then released, so no
            // unanswered reply is left when the panel is destroyed.
            QCOMPARE(panel.orderQueries(OrderPanel::buyerA).size(), asked);
            panel.world.backend.releaseHeldRequests();
            return;
        }
        QTRY_COMPARE(panel.orderQueries(OrderPanel::buyerA).size(), asked + 1);
        // The additional request asks for page 1 and not for the next page, and its rows replace
        // the old ones: the count ends at 25 and not at 50.
        QCOMPARE(panel.orderQueries(OrderPanel::buyerA).last().queryItemValue(u"page"_s), u"1"_s);
        QTRY_COMPARE(panel.orderRows(), 25);
    }

    // Being chosen reloads the list for each new conversation; while the first buyer's page is
    // still under way the second's shows, and only it.
    void fastSwitchShowsOnlyTheNewBuyer() {
        OrderPanel panel;
        // Limited to one request, the fault holds buyer A's list and lets buyer B's through, so
        // the replies arrive in the reverse order of the requests.
        panel.world.backend.injectFault("GET", listPattern, FakeFault::hanging().limitedTo(1));
        panel.open(OrderPanel::buyerA);
        QTRY_COMPARE(panel.world.backend.heldRequestCount(), 1);
        panel.open(OrderPanel::buyerB);
        QTRY_COMPARE(panel.orderRows(), 4);
        // A's late reply is let go while B's rows are on show. Waiting until no request is held
        // gives it the chance to disturb the list before the rows are checked.
        panel.world.backend.releaseHeldRequests();
        QTRY_COMPARE(panel.world.backend.heldRequestCount(), 0);
        // Both buyers have 4 orders, so the row count could not tell whose list is showing. Each
        // listed id is therefore looked up among the orders seeded for B.
        const QList<QJsonObject> ofB =
            panel.world.backend.world().orders.where([](const QJsonObject& row) {
                return row.value(u"buyer_id"_s).toInteger() == OrderPanel::buyerB;
            });
        for (int row = 0; row < panel.orderRows(); ++row) {
            const QString id = orderIdAt(panel, row);
            QVERIFY2(std::any_of(ofB.begin(), ofB.end(),
                                 [&](const QJsonObject& o) {
                                     return o.value(u"order_id"_s).toString() == id;
                                 }),
                     qPrintable(id));
        }
        // A conversation without a store asks for nothing.
        ConversationEntity storeless = OrderPanel::conversation(90777);
        // The buyer id alone is not enough for a request, since the store is part of the list
        // path. B's 4 rows stay and the number of order requests does not change.
        storeless.storeId.reset();
        const qsizetype before = panel.world.backend.requestsTo(u"order"_s).size();
        panel.open(storeless);
        QCOMPARE(panel.orders()->rowModel()->rowCount(), 4);
        QCOMPARE(panel.world.backend.requestsTo(u"order"_s).size(), before);
    }

    // Send puts the whole order into its own conversation, at once and every time; it refuses
    // an order listed for another conversation, and a closed conversation offers no Send.
    void sendGoesOnlyToItsConversation() {
        OrderPanel panel;
        panel.open(OrderPanel::buyerA);
        QTRY_COMPARE(panel.orderRows(), 4);
        QTRY_VERIFY(panel.tree.shown(u"orderItemSend"_s));
        panel.tree.screenshot(u"orders_panel.png"_s);
        AppTheme::instance().setDark(true);
        panel.tree.screenshot(u"orders_panel_dark.png"_s);
        AppTheme::instance().setDark(false);

        // Read before the click, so the reply is compared with the order that stood in the first
        // row when Send was pressed.
        const QString first = orderIdAt(panel, 0);
        QVERIFY(panel.tree.click(u"orderItemSend"_s));
        QTRY_COMPARE(panel.replies(OrderPanel::buyerA).size(), 1);
        // The order travels in extra_info as a whole object. The attachment type 4 is the value
        // the seeded orders carry.
        const QJsonObject extra =
            panel.replies(OrderPanel::buyerA).first().value(u"extra_info"_s).toObject();
        QCOMPARE(extra.value(u"order_id"_s).toString(), first);
        QCOMPARE(extra.value(u"attachment_type"_s).toInteger(), 4);
        // The message has no text of its own; a missing content field and an empty one are both
        // accepted.
        QVERIFY(!panel.replies(OrderPanel::buyerA).first().contains(u"content"_s) ||
                panel.replies(OrderPanel::buyerA).first().value(u"content"_s).toString().isEmpty());

        // Chosen without the list reloading (the phone screen does so): its orders are
        // another buyer's.
        panel.buyers->selectBuyer(OrderPanel::conversation(OrderPanel::buyerB),
                                  BuyerOngoingEnum::selected);
        // Both calls report refusal by returning false, and no reply may reach B, although row 0
        // still exists and B is now the active conversation.
        QVERIFY(!panel.orders()->send(0));
        QVERIFY(!panel.orders()->stage(0));
        QCOMPARE(panel.replies(OrderPanel::buyerB).size(), 0);

        // Seeded closed, with three orders.
        ConversationEntity closed = OrderPanel::conversation(90059);
        // The flag is set on the conversation value before it is opened, because the panel takes
        // the closed state from there.
        closed.isClosed = true;
        panel.open(closed);
        QTRY_COMPARE(panel.orderRows(), 3);
        // Waiting for the Detail button first proves that the card has been built, so the missing
        // Send button below is not just a card that is still loading.
        QTRY_VERIFY(panel.tree.shown(u"orderItemDetail"_s));
        QVERIFY(!panel.tree.shown(u"orderItemSend"_s));
        // Hiding the button is not the only guard: the driver itself also refuses when it is
        // called directly.
        QVERIFY(!panel.orders()->send(0));
    }

    // Detail and tracking open over the window with the conversation's ids, load the order
    // once and close by their cross.
    void detailAndTracking() {
        OrderPanel panel;
        panel.open(OrderPanel::buyerA);
        QTRY_COMPARE(panel.orderRows(), 4);
        QTRY_VERIFY(panel.tree.shown(u"orderItemDetail"_s));
        const QString first = orderIdAt(panel, 0);

        QVERIFY(panel.tree.click(u"orderItemCopy"_s));
        // The clipboard must hold the bare order id, without the label that stands beside it on
        // the card.
        QCOMPARE(QGuiApplication::clipboard()->text(), first);
        QTRY_COMPARE(CustomToast::instance().message(), u"Nomor Pesanan disalin"_s);

        QVERIFY(panel.tree.click(u"orderItemDetail"_s));
        QTRY_VERIFY(panel.tree.shown(u"orderDetailDialog"_s));
        QTRY_VERIFY(panel.tree.shown(u"orderDetailWide"_s));
        const auto* number = panel.tree.item(u"orderDetailNumber"_s)
                                 ->findChild<QQuickItem*>(u"orderDetailFieldValue"_s);
        QVERIFY(!number->property("text").toString().isEmpty());
        // The path ends in the order id, while list requests end in "list", so this counts the
        // detail request alone. More than one would mean that the dialog loads twice.
        const QList<RecordedRequest> asked = panel.world.backend.requestsTo(
            u"order/%1/%2/%3"_s.arg(OrderPanel::tikTokStore).arg(OrderPanel::buyerA).arg(first));
        QCOMPARE(asked.size(), 1);
        QVERIFY(panel.tree.shown(u"orderHistoryItem0"_s));
        QVERIFY(panel.tree.click(u"orderDetailItemsToggle"_s));
        // The opened item area must take more than 29 percent of the window height, for example
        // over 208.8 in a window 720 high. The height is polled because the layout needs time to
        // follow the toggle.
        QTRY_VERIFY(panel.tree.item(u"orderDetailItemArea"_s)->height() >
                    panel.tree.window()->height() * 0.29);
        panel.tree.screenshot(u"orders_detail.png"_s);
        AppTheme::instance().setDark(true);
        panel.tree.screenshot(u"orders_detail_dark.png"_s);
        AppTheme::instance().setDark(false);
        QVERIFY(panel.tree.click(u"dialogHeaderClose"_s));
        // Waits until the dialog object itself is gone and not merely hidden. The tracking dialog
        // has a close button with the same name, so a leftover one could be clicked in its place.
        QTRY_VERIFY(!panel.tree.find(u"orderDetailDialog"_s));

        QQuickItem* tracking = fieldValue(panel, u"orderItemTracking"_s);
        QVERIFY(tracking);
        QVERIFY(panel.tree.clickAt(tracking));
        QTRY_VERIFY(panel.tree.shown(u"orderTrackingInfoDialog"_s));
        QTRY_VERIFY(panel.tree.shown(u"trackingOrderItem0"_s));
        QVERIFY(panel.tree.item(u"trackingOrderItem0"_s)
                    ->findChild<QQuickItem*>(u"trackingTime"_s)
                    ->property("text")
                    .toString()
                    .endsWith(u" WIB"_s));
        panel.tree.screenshot(u"orders_tracking.png"_s);
        AppTheme::instance().setDark(true);
        panel.tree.screenshot(u"orders_tracking_dark.png"_s);
        AppTheme::instance().setDark(false);
        QVERIFY(panel.tree.click(u"dialogHeaderClose"_s));
        QTRY_VERIFY(!panel.tree.find(u"orderTrackingInfoDialog"_s));
    }

    // A tracking time labelled WIB keeps the clock the backend wrote without a zone, and its day;
    // one with a zone or an offset is Jakarta's time and day of that moment. This computer's
    // zone (UTC, or Makassar's UTC+8) changes neither.
    void trackingTimesAreWib_data() {
        QTest::addColumn<QByteArray>("localZone");
        QTest::addColumn<QString>("updateTime");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");
        const QString jun1 = u"Sabtu, 01 Juni 2024"_s;
        const QString jun2 = u"Minggu, 02 Juni 2024"_s;
        for (const char* zone : {"UTC", "Asia/Makassar"}) {
            // Starts a row named after the zone and the case and fills in its first column; the
            // caller streams the other three. Two zones with five cases each give ten rows.
            const auto row = [zone](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", zone, name) << QByteArray(zone);
            };
            row("written by the backend") << u"2024-06-01 22:44:00"_s << jun1 << u"22:44 WIB"_s;
            row("written by the backend just after midnight")
                << u"2024-06-02 00:10:00"_s << jun2 << u"00:10 WIB"_s;
            // 17:10 UTC plus seven hours is 00:10 on 2 June, so both the clock and the day header
            // move.
            row("in UTC, the next day in Jakarta")
                << u"2024-06-01T17:10:00Z"_s << jun2 << u"00:10 WIB"_s;
            row("with WIB's offset") << u"2024-06-01T22:44:00+07:00"_s << jun1 << u"22:44 WIB"_s;
            // 00:30 at UTC+8 is 16:30 UTC, which is 23:30 in Jakarta on the day before. Under
            // Asia/Makassar this would show 00:30 if the computer's own zone were used.
            row("with WITA's offset") << u"2024-06-02T00:30:00+08:00"_s << jun1 << u"23:30 WIB"_s;
        }
    }
    void trackingTimesAreWib() {
        QFETCH(QByteArray, localZone);
        QFETCH(QString, updateTime);
        // Set before the panel is built and kept until the test returns, so loading, formatting
        // and display all run under the chosen local zone.
        const LocalZone zone(localZone.constData());
        OrderPanel panel;
        FakeWorld& seeded = panel.world.backend.world();
        // The matches are a list of object values, so changes go through find, which reaches the
        // stored order. All of the buyer's orders get the same event, and it does not matter which
        // card's tracking link is clicked.
        for (const QJsonObject& order : seeded.orders.where([](const QJsonObject& row) {
                 return row.value(u"buyer_id"_s).toInteger() == OrderPanel::buyerA;
             }))
            seeded.orders.find(order.value(u"order_id"_s))
                ->insert(u"tracking_info"_s,
                         QJsonArray{QJsonObject{{u"description"_s, u"Paket dijemput kurir"_s},
                                                {u"update_time"_s, updateTime},
                                                {u"logistics_status"_s, u"PICKED_UP"_s}}});
        panel.open(OrderPanel::buyerA);
        QTRY_COMPARE(panel.orderRows(), 4);
        QQuickItem* tracking = nullptr;
        // The assignment sits inside the polled condition, so the pointer is fetched anew on each
        // try and is the valid one when the wait ends.
        QTRY_VERIFY((tracking = fieldValue(panel, u"orderItemTracking"_s)));
        QVERIFY(panel.tree.clickAt(tracking));
        QTRY_VERIFY(panel.tree.shown(u"trackingOrderItem0"_s));
        const QQuickItem* event = panel.tree.item(u"trackingOrderItem0"_s);
        // QTEST compares with the data column named in its second argument, which is why time and
        // day are not fetched above.
        QTEST(event->findChild<QQuickItem*>(u"trackingTime"_s)->property("text").toString(),
              "time");
        QTEST(event->findChild<QQuickItem*>(u"trackingDayHeader"_s)->property("text").toString(),
              "day");
    }

    // A narrow window lays out the side panel's cards without a warning: the order number is
    // measured apart from its width, and a coupon has no dashes before it has a height.
    void narrowPanelLogsNoWarnings() {
        // Created before the panel, so warnings logged while the window is being built are
        // captured as well.
        CapturedMessages messages;
        OrderPanel panel;
        // A number too long for one line of the narrow card.
        panel.world.backend.world().orders.insert(
            {{u"order_id"_s, u"INV/20230101/MPL/30123456789012345678901234567890"_s},
             {u"store_id"_s, OrderPanel::tikTokStore},
             {u"buyer_id"_s, OrderPanel::buyerA},
             {u"grand_total"_s, 75000},
             {u"attachment_type"_s, 4},
             {u"order_status"_s, u"CREATED"_s},
             {u"channel_id"_s, OrderPanel::tikTokChannel},
             {u"transaction_date"_s, u"2023-01-02 10:00:00"_s},
             {u"items"_s, QJsonArray()},
             {u"order_history"_s, QJsonArray()},
             {u"tracking_info"_s, QJsonArray()}});
        // The window is narrowed before the conversation opens, so the cards get their first
        // layout at the small width, where the long number has to wrap.
        panel.tree.resize(800, 720);
        panel.open(OrderPanel::buyerA);
        // The 4 seeded orders and the one inserted above.
        QTRY_COMPARE(panel.orderRows(), 5);
        QTRY_VERIFY(panel.tree.shown(u"orderItemNumber"_s));
        const QStringList texts = messages.texts;
        for (const QString& warning : {u"Binding loop"_s, u"Model size of"_s})
            QVERIFY2(!messages.contains(warning), qPrintable(texts.join(u'\n')));
    }

    // What the detail tells when the order cannot be shown.
    void detailFailure_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not found")
            << 404 << QByteArray("{\"status\":404,\"message\":\"data_not_found\"}")
            << "Pesanan tidak ditemukan";
        // A message that is not a known code is shown to the user exactly as the server wrote it.
        QTest::newRow("server text")
            << 422 << QByteArray("{\"status\":422,\"message\":\"Toko tutup\"}") << "Toko tutup";
        // The request succeeds here, but grand_total is a word where a number belongs. The reply
        // has to be rejected as a whole with the general failure text and not shown with a missing
        // total.
        QTest::newRow("wrong-typed reply")
            << 200
            << QByteArray(
                   "{\"status\":200,\"data\":{\"order_id\":\"X\",\"grand_total\":\"banyak\"}}")
            << "Gagal mendapatkan data pesanan";
        // The same rule for a list: tracking_info holds a string, so the order is refused even
        // though its id is readable.
        QTest::newRow("tracking of the wrong kind")
            << 200
            << QByteArray(
                   "{\"status\":200,\"data\":{\"order_id\":\"X\",\"tracking_info\":\"none\"}}")
            << "Gagal mendapatkan data pesanan";
    }
    void detailFailure() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        OrderPanel panel;
        panel.open(OrderPanel::buyerA);
        QTRY_VERIFY(panel.tree.shown(u"orderItemDetail"_s));
        // The fault is bound to the exact path of the order in row 0, whose Detail button is
        // clicked next, and is in place before that click. The list request does not match it.
        panel.world.backend.injectFault(u"order/%1/%2/%3"_s.arg(OrderPanel::tikTokStore)
                                            .arg(OrderPanel::buyerA)
                                            .arg(orderIdAt(panel, 0)),
                                        FakeFault::withStatus(status, body).limitedTo(1));
        QVERIFY(panel.tree.click(u"orderItemDetail"_s));
        QTRY_VERIFY(panel.tree.shown(u"orderDetailFailure"_s));
        QCOMPARE(panel.tree.text(u"orderDetailFailureText"_s), shown);
    }

    // An order message without an order id names "-1": not found, without a request.
    void orderWithoutIdAsksNothing() {
        OrderPanel panel;
        panel.open(OrderPanel::buyerA);
        QTRY_VERIFY(panel.tree.shown(u"orderItemDetail"_s));
        // Remembers how many requests the inbox has already made, so that just those sent after
        // this point are searched below.
        const qsizetype before = panel.world.backend.requests().size();
        // Created without an engine, so the test owns the object and deletes it through the
        // unique_ptr.
        std::unique_ptr<OrderDialogs> dialogs(OrderDialogs::create(nullptr, nullptr));
        // Ids are passed as double, the number type of JavaScript; whole numbers of this size
        // survive that without rounding.
        dialogs->showDetail(panel.tree.item(u"orderList"_s), double(OrderPanel::buyerA), u"-1"_s,
                            double(OrderPanel::tikTokStore));
        QTRY_VERIFY(panel.tree.shown(u"orderDetailFailure"_s));
        QCOMPARE(panel.tree.text(u"orderDetailFailureText"_s), u"Pesanan tidak ditemukan"_s);
        QVERIFY(std::none_of(panel.world.backend.requests().begin() + before,
                             panel.world.backend.requests().end(),
                             [](const RecordedRequest& r) { return r.path.endsWith(u"/-1"_s); }));
    }

    // What is typed becomes the query of the active conversation, exactly as typed; another
    // conversation starts without it and the field empties.
    void searchQueriesTheActiveBuyer() {
        OrderPanel panel;
        panel.open(OrderPanel::buyerA);
        QTRY_COMPARE(panel.orderRows(), 4);
        QQuickItem* input = panel.tree.item(u"commerceSearchInput"_s);
        QVERIFY(panel.tree.clickAt(input));
        QQuickItem* text = input->findChild<QQuickItem*>(u"fieldText"_s);
        // Key events go to the window and reach whichever item has focus, so typing must wait
        // until the field has it.
        QTRY_VERIFY(text->hasActiveFocus());
        // The trailing space is deliberate input: a query trimmed to "INV" would fail the
        // comparison below.
        for (const char key : QByteArrayLiteral("INV "))
            QTest::keyClick(panel.tree.window(), key);
        // Typing is delayed before it is sent, and the page opened without a search already counts
        // as a request. The last query is therefore polled until it carries the full text.
        QTRY_COMPARE(panel.orderQueries(OrderPanel::buyerA).last().queryItemValue(u"q"_s),
                     u"INV "_s);
        QCOMPARE(panel.orderQueries(OrderPanel::buyerA).last().queryItemValue(u"page"_s), u"1"_s);

        panel.open(OrderPanel::buyerB);
        QTRY_COMPARE(panel.orderQueries(OrderPanel::buyerB).size(), 1);
        // The parameter may be missing or empty, as both mean an unfiltered list for the new
        // buyer.
        QVERIFY(!panel.orderQueries(OrderPanel::buyerB).first().hasQueryItem(u"q"_s) ||
                panel.orderQueries(OrderPanel::buyerB).first().queryItemValue(u"q"_s).isEmpty());
        QTRY_COMPARE(text->property("text").toString(), QString());
    }

    // The phone page: a card's Send stages that one order and closes the page with true; the
    // back arrow closes it with false and drops what was staged.
    void phonePageStagesOneOrder() {
        OrderPanel panel;
        // The narrow size brings up the phone layout, and its chatPage has to exist before the
        // holder inside it can be found.
        panel.tree.resize(400, 800);
        QTRY_VERIFY(panel.tree.find(u"chatPage"_s));
        auto* activity = panel.tree.find<MessageActivityCubit>(u"messageActivityHolder"_s);
        QVERIFY(activity);
        panel.buyers->selectBuyer(OrderPanel::conversation(OrderPanel::buyerA),
                                  BuyerOngoingEnum::selected);

        QObject* chatPage = panel.tree.find(u"chatPage"_s);
        QQmlComponent component(panel.tree.engine.get());
        component.setData("import Pelnari.Chat\nCommercePage { kind: 0 }",
                          QUrl(u"qrc:/orders/Page.qml"_s));
        // The page is also a child of chatPage. This unique_ptr is declared after the panel and so
        // is destroyed first, which detaches the page from its parent and prevents a second
        // deletion.
        std::unique_ptr<QObject> created(panel.makePage(component, chatPage));
        QVERIFY2(created, qPrintable(component.errorString()));
        auto* page = qobject_cast<QQuickItem*>(created.get());
        // The signal is declared in QML and has no C++ member to point to, hence the string form.
        QSignalSpy finished(page, SIGNAL(finished(bool)));

        QTRY_VERIFY(panel.tree.shown(u"orderItemSend"_s));
        QVERIFY(panel.tree.shown(u"commercePageTitle"_s));
        QCOMPARE(panel.tree.text(u"commercePageTitle"_s), u"Kirim Pesanan"_s);
        panel.tree.screenshot(u"orders_phone_page.png"_s);
        AppTheme::instance().setDark(true);
        panel.tree.screenshot(u"orders_phone_page_dark.png"_s);
        AppTheme::instance().setDark(false);
        QVERIFY(panel.tree.click(u"orderItemSend"_s));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        // Staging puts one order into the activity holder and sends nothing: the reply count below
        // stays at 0 until the user sends the message.
        QCOMPARE(activity->state().orders.size(), 1);
        QCOMPARE(activity->state().orders.first().orderId, orderIdAt(panel, 0));
        QCOMPARE(panel.replies(OrderPanel::buyerA).size(), 0);

        // A second page, left by its back arrow.
        std::unique_ptr<QObject> again(panel.makePage(component, chatPage));
        auto* second = qobject_cast<QQuickItem*>(again.get());
        QSignalSpy left(second, SIGNAL(finished(bool)));
        // The first page is removed after the second has been made, so the back arrow found below
        // can belong to the second one only. The raw pointer page must not be used from here on.
        created.reset();
        QTRY_VERIFY(panel.tree.shown(u"commercePageBack"_s));
        QVERIFY(panel.tree.click(u"commercePageBack"_s));
        QTRY_COMPARE(left.size(), 1);
        QCOMPARE(left.first().first().toBool(), false);
        // The order staged through the first page is still in the holder at this point, so an
        // empty list proves that leaving by the arrow drops it.
        QVERIFY(activity->state().orders.isEmpty());
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
PELNARI_TEST(OrderPanelTest)
#include "test_order_panel.moc"
