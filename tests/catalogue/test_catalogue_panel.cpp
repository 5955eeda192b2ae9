/*
 * Drives the commerce panel as a user would, by clicking items found by object name, and checks
 * the result in three places: the staged products in the MessageActivityCubit, the replies sent
 * for a buyer, and the requests recorded by the fake backend. Each test makes its own OrderPanel,
 * so only the toast and theme singletons carry over, and cleanup resets them. Lists fill
 * asynchronously, so a test waits for a row to be shown before it clicks or reads requests.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "order_panel.h"
#include "support/appear_limit.h"
#include "support/captured_messages.h"
#include "support/posted_events.h"
#include "support/test_registry.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Shopee store 601: 28 products and 7 vouchers, the last of them not enabled.
constexpr qint64 shopeeBuyer = 90044;
constexpr qint64 shopeeStore = 601;
constexpr qint64 shopeeChannel = 64;
// Another Shopee store, whose conversation is closed.
constexpr qint64 closedShopeeBuyer = 90005;
// The shopee helper does not mark a conversation as closed; the tests set isClosed on the entity
// before they open it.
constexpr qint64 otherShopeeStore = 602;

// One path for the vouchers of every store: store, channel, status and page travel in the body.
// Product requests differ, with the store id in the path, as in product/601/list.
const QString vouchersPath = u"channel/list/voucher"_s;

// The channel stays the Shopee one whichever store is passed, so store 602 is opened on channel 64
// as well.
ConversationEntity shopee(qint64 buyerId = shopeeBuyer, qint64 storeId = shopeeStore) {
    return OrderPanel::conversation(buyerId, storeId, shopeeChannel);
}

// Reads the cubit that the panel itself uses, so the tests see the same staged products as the
// strip and the composer.
MessageActivityCubit* activityOf(const OrderPanel& panel) {
    return panel.tree.find<MessageActivityCubit>(u"messageActivityHolder"_s);
}

// Keeps the order of staging, which the sending test relies on. A product without an id is listed
// as -1.
QList<qint64> stagedIds(const OrderPanel& panel) {
    QList<qint64> ids;
    for (const ProductEntity& product : activityOf(panel)->state().products)
        ids.append(product.productId.value_or(-1));
    return ids;
}

// Clicks the tick box of a row, so a second call for the same row unticks it. The result says only
// that the click was made, not that the product was staged: a sixth tick returns true and is still
// refused.
bool tick(const OrderPanel& panel, int row) {
    const QString name = u"productItem%1"_s.arg(row);
    if (!QTest::qWaitFor([&] { return panel.tree.shown(name); }, appearLimitMs))
        return false;
    QQuickItem* box = panel.tree.item(name)->findChild<QQuickItem*>(u"productItemTick"_s);
    return box && panel.tree.clickAt(box);
}

// Needs at least one voucher request, since last() must not be called on an empty list; callers
// wait for a voucher row first.
QJsonObject lastVoucherBody(const OrderPanel& panel) {
    return panel.world.backend.requestsTo(vouchersPath).last().bodyJson().object();
}

} // namespace

// The product and voucher tabs of the commerce panel over the fake backend.
class CataloguePanelTest : public QObject {
    Q_OBJECT
private slots:
    // A check that fails between setDark(true) and setDark(false) leaves its test early, so the
    // light theme is restored here for the next one.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // Ticks stage products for the composer, five at most; the strip shows them and its cross
    // drops one; the composer sends the staged ones one reply each, in the order ticked.
    void productsStagedAndSentInOrder() {
        OrderPanel panel;
        panel.open(shopee());
        QTRY_VERIFY(panel.tree.shown(u"attachmentTab1"_s));
        QVERIFY(panel.tree.click(u"attachmentTab1"_s));
        QTRY_VERIFY(panel.tree.shown(u"productItem0"_s));
        // first() is the request that opened the list. The store has more products than the page
        // size of 25, so further pages may be asked for later.
        const auto query = QUrlQuery(
            QString::fromUtf8(panel.world.backend.requestsTo(u"product/601/list"_s).first().query));
        QCOMPARE(query.queryItemValue(u"page"_s), u"1"_s);
        QCOMPARE(query.queryItemValue(u"pageSize"_s), u"25"_s);

        // Ticked out of row order on purpose, so that staging order and list order differ.
        for (int row : {3, 0, 1, 2, 4})
            QVERIFY(tick(panel, row));
        QTRY_COMPARE(stagedIds(panel).size(), 5);
        // The click itself succeeds; the refusal shows in the toast and in the count, which stays
        // at five.
        QVERIFY(tick(panel, 5));
        QTRY_COMPARE(CustomToast::instance().message(), u"Maksimal 5 produk yang dapat dipilih"_s);
        QCOMPARE(stagedIds(panel).size(), 5);
        QTRY_VERIFY(panel.tree.shown(u"stagedCard0"_s));
        QCOMPARE(panel.tree.find(u"productSelected"_s)->property("cards").toList().size(), 5);
        panel.tree.screenshot(u"catalogue_products.png"_s);
        AppTheme::instance().setDark(true);
        panel.tree.screenshot(u"catalogue_products_dark.png"_s);
        AppTheme::instance().setDark(false);

        // Unticked in the list and dropped from the strip: two stay, in the order ticked.
        QVERIFY(tick(panel, 1));
        // Rows 3, 0, 1, 2, 4 were staged; without rows 1 and 2 the order is 3, 0, 4.
        QVERIFY(tick(panel, 2));
        QTRY_COMPARE(stagedIds(panel).size(), 3);
        // The cards count from 0, so this is the third and last one, from row 4. Removing it
        // leaves rows 3 and 0.
        QQuickItem* first = panel.tree.item(u"stagedCard2"_s);
        QVERIFY(first);
        QVERIFY(panel.tree.clickAt(first->findChild<QQuickItem*>(u"stagedCardRemove"_s)));
        QTRY_COMPARE(stagedIds(panel).size(), 2);
        // Copied before sending, because the staged list is emptied once the composer has sent.
        const QList<qint64> staged = stagedIds(panel);

        QVERIFY(panel.tree.click(u"composerSend"_s));
        QTRY_COMPARE(panel.replies(shopeeBuyer).size(), 2);
        // Reply 0 must carry the product of row 3 and reply 1 that of row 0, each in its own
        // message.
        for (int index = 0; index < 2; ++index) {
            const QJsonObject extra =
                panel.replies(shopeeBuyer).at(index).value(u"extra_info"_s).toObject();
            QCOMPARE(extra.value(u"product_id"_s).toVariant().toLongLong(), staged.at(index));
        }
        QTRY_VERIFY(stagedIds(panel).isEmpty());
        QTRY_VERIFY(!panel.tree.shown(u"stagedCard0"_s));
    }

    // Another store's conversation reloads page 1 without the search; the same store keeps the
    // rows. A closed conversation disables the ticks.
    void productsFollowTheStore() {
        OrderPanel panel;
        panel.open(shopee());
        QTRY_VERIFY(panel.tree.shown(u"attachmentTab1"_s));
        QVERIFY(panel.tree.click(u"attachmentTab1"_s));
        QTRY_VERIFY(panel.tree.shown(u"productItem0"_s));
        const qsizetype asked = panel.world.backend.requestsTo(u"product/601/list"_s).size();
        // A different buyer of the same store: the number of list requests must not grow and the
        // tab row stays in place.
        panel.open(shopee(90014, shopeeStore));
        QCOMPARE(panel.world.backend.requestsTo(u"product/601/list"_s).size(), asked);
        QVERIFY(panel.tree.shown(u"attachmentTab1"_s));

        ConversationEntity closed = shopee(closedShopeeBuyer, otherShopeeStore);
        closed.isClosed = true;
        panel.open(closed);
        // The store id is part of the path, so a count of one here means that the new store's list
        // was asked for once.
        QTRY_COMPARE(panel.world.backend.requestsTo(u"product/602/list"_s).size(), 1);
        QTRY_VERIFY(panel.tree.shown(u"productItem0"_s));
        QQuickItem* box =
            panel.tree.item(u"productItem0"_s)->findChild<QQuickItem*>(u"productItemTick"_s);
        QVERIFY(!box->isEnabled());
        // Clicks the row itself and not the disabled box, to show that this way stages nothing
        // either.
        QVERIFY(panel.tree.clickAt(panel.tree.item(u"productItem0"_s)));
        QVERIFY(activityOf(panel)->state().products.isEmpty());
    }

    // Shopee vouchers: no search field, the status chips; a voucher that is not enabled cannot
    // be sent; Send sends one voucher with no text; "Upcoming" asks page 1 of that status a
    // second later, without a token; another store starts again at "ongoing". The coupons lay
    // out without a warning.
    void vouchers() {
        // Created before the panel, so that it also catches warnings from the first layout.
        CapturedMessages messages;
        OrderPanel panel;
        panel.open(shopee());
        QTRY_VERIFY(panel.tree.shown(u"attachmentTab2"_s));
        QVERIFY(panel.tree.click(u"attachmentTab2"_s));
        QTRY_VERIFY(panel.tree.shown(u"voucherItem0"_s));
        QVERIFY2(!messages.contains(u"Model size of"_s), qPrintable(messages.texts.join(u'\n')));
        QVERIFY(!panel.tree.shown(u"searchVoucherField"_s));
        QVERIFY(panel.tree.shown(u"voucherStatus0"_s));
        QCOMPARE(lastVoucherBody(panel).value(u"status"_s).toString(), u"ongoing"_s);
        QCOMPARE(lastVoucherBody(panel).value(u"store_id"_s).toInteger(), shopeeStore);
        QCOMPARE(lastVoucherBody(panel).value(u"channel_id"_s).toInteger(), shopeeChannel);
        panel.tree.screenshot(u"catalogue_vouchers.png"_s);
        AppTheme::instance().setDark(true);
        panel.tree.screenshot(u"catalogue_vouchers_dark.png"_s);
        AppTheme::instance().setDark(false);

        auto* rows = panel.tree.find<QQuickItem>(u"voucherList"_s);
        // The scan keeps the last row of each kind and stops at the first row that has no item. A
        // list view creates items only near its visible part, so the disabled voucher may not be
        // found, and its check is skipped then.
        int disabled = -1;
        int enabled = -1;
        for (int row = 0; row < 25; ++row) {
            QQuickItem* card = panel.tree.item(u"voucherItem%1"_s.arg(row));
            if (!card)
                break;
            const bool sendable = card->property("card").toMap().value(u"enable"_s).toBool();
            (sendable ? enabled : disabled) = row;
        }
        QVERIFY(rows && enabled >= 0);
        if (disabled >= 0) {
            QQuickItem* button = panel.tree.item(u"voucherItem%1"_s.arg(disabled))
                                     ->findChild<QQuickItem*>(u"voucherSend"_s);
            // In an open conversation the button of a disabled voucher is there but inactive. The
            // single reply expected below also covers the click on it.
            QVERIFY(!button->property("isEnabled").toBool());
            QVERIFY(panel.tree.clickAt(button));
        }
        QQuickItem* send = panel.tree.item(u"voucherItem%1"_s.arg(enabled))
                               ->findChild<QQuickItem*>(u"voucherSend"_s);
        QVERIFY(panel.tree.clickAt(send));
        QTRY_COMPARE(panel.replies(shopeeBuyer).size(), 1);
        const QJsonObject reply = panel.replies(shopeeBuyer).first();
        QCOMPARE(reply.value(u"extra_info"_s).toObject().value(u"attachment_type"_s).toInteger(),
                 7);
        // The voucher goes out as an attachment alone.
        QVERIFY(reply.value(u"content"_s).toString().isEmpty());

        // Counted first so that exactly one new request is expected. The request comes after a
        // delay, which the default five second limit of QTRY_COMPARE covers.
        const qsizetype before = panel.world.backend.requestsTo(vouchersPath).size();
        QVERIFY(panel.tree.click(u"voucherStatus1"_s));
        QTRY_COMPARE(panel.world.backend.requestsTo(vouchersPath).size(), before + 1);
        QCOMPARE(lastVoucherBody(panel).value(u"status"_s).toString(), u"upcoming"_s);
        QCOMPARE(lastVoucherBody(panel).value(u"page"_s).toInteger(), 1);
        // The new status starts its own list, so it must not go on from a page token of the list
        // shown before.
        QVERIFY(!lastVoucherBody(panel).contains(u"next_page_token"_s));
        QTRY_VERIFY(panel.tree.item(u"voucherStatus1"_s)->property("isSelected").toBool());

        ConversationEntity closed = shopee(closedShopeeBuyer, otherShopeeStore);
        closed.isClosed = true;
        panel.open(closed);
        // Polls the newest request until it is for store 602. The status in that same request
        // shows that the choice of "upcoming" was dropped with the old store.
        QTRY_COMPARE(lastVoucherBody(panel).value(u"store_id"_s).toInteger(), otherShopeeStore);
        QCOMPARE(lastVoucherBody(panel).value(u"status"_s).toString(), u"ongoing"_s);
        QTRY_VERIFY(panel.tree.item(u"voucherStatus0"_s)->property("isSelected").toBool());
        QTRY_VERIFY(panel.tree.shown(u"voucherItem0"_s));
        // A closed conversation shows no Send at all, unlike a disabled voucher, whose button
        // stays visible.
        QVERIFY(!panel.tree.shown(u"voucherSend"_s));
    }

    // The voucher search follows the conversation from the voucher tab's first frame (not on
    // Shopee, where it takes no space) and stays as it is once a voucher is sent.
    void voucherSearchFromTheFirstFrame_data() {
        QTest::addColumn<qint64>("buyerId");
        QTest::addColumn<qint64>("storeId");
        QTest::addColumn<qint64>("channelId");
        QTest::addColumn<bool>("searchShown");
        QTest::newRow("Shopee") << shopeeBuyer << shopeeStore << shopeeChannel << false;
        // The casts make each value exactly the qint64 of its column, because a test data row
        // checks the type of what is streamed into it.
        QTest::newRow("TikTok Shop")
            << qint64(OrderPanel::buyerA) << qint64(OrderPanel::tikTokStore)
            << qint64(OrderPanel::tikTokChannel) << true;
    }
    void voucherSearchFromTheFirstFrame() {
        QFETCH(qint64, buyerId);
        QFETCH(qint64, storeId);
        QFETCH(qint64, channelId);
        QFETCH(bool, searchShown);
        OrderPanel panel;
        panel.open(OrderPanel::conversation(buyerId, storeId, channelId));
        QTRY_VERIFY(panel.tree.shown(u"attachmentTab2"_s));
        QVERIFY(panel.tree.click(u"attachmentTab2"_s));
        QTRY_VERIFY(panel.tree.shown(u"voucherScreen"_s));
        // Compared at once and not polled, so a field that appears or disappears a moment after
        // the screen is shown fails the test.
        QCOMPARE(panel.tree.shown(u"searchVoucherField"_s), searchShown);
        QTRY_VERIFY(panel.tree.shown(u"voucherStatus0"_s));
        // The scene position of the status chips reveals whether the search field takes space,
        // even where the field itself is not visible.
        const auto chipsTop = [&panel] {
            return panel.tree.item(u"voucherStatus0"_s)->mapToScene(QPointF()).y();
        };
        const qreal top = chipsTop();

        QTRY_VERIFY(panel.tree.shown(u"voucherItem0"_s));
        QQuickItem* send = nullptr;
        // Ends at the first voucher that can be sent, or at the first row without an item, which
        // leaves send null.
        for (int row = 0; !send && panel.tree.item(u"voucherItem%1"_s.arg(row)); ++row) {
            QQuickItem* card = panel.tree.item(u"voucherItem%1"_s.arg(row));
            if (card->property("card").toMap().value(u"enable"_s).toBool())
                send = card->findChild<QQuickItem*>(u"voucherSend"_s);
        }
        QVERIFY(send);
        // Set up before the click, so a change made while sending is not missed.
        QSignalSpy conversationChanges(panel.buyers, &CubitBase::stateChanged);
        QVERIFY(panel.tree.clickAt(send));
        QTRY_COMPARE(panel.replies(buyerId).size(), 1);
        // Sending changes the conversation state, and that change is what could make the search
        // field jump. The checks below mean something only after it has happened and posted events
        // have been delivered.
        QTRY_VERIFY(!conversationChanges.isEmpty());
        QVERIFY(postedEventsDelivered());
        QCOMPARE(panel.tree.shown(u"searchVoucherField"_s), searchShown);
        QCOMPARE(chipsTop(), top);
    }

    // The phone product page: Send shows once products are staged, goes with two of them and
    // finishes true; no staged product, no Send.
    void phoneProductPage() {
        OrderPanel panel;
        // Made narrow before anything is looked up, so that the phone layout is the one in use.
        panel.tree.resize(400, 800);
        QTRY_VERIFY(panel.tree.find(u"chatPage"_s));
        panel.buyers->selectBuyer(shopee(), BuyerOngoingEnum::selected);
        QObject* chatPage = panel.tree.find(u"chatPage"_s);
        // Declared after the panel and before the page, so the page is destroyed first, then the
        // component, then the engine's owner.
        QQmlComponent component(panel.tree.engine.get());
        // The URL only serves as a base for the inline text; no such file has to exist.
        component.setData("import Pelnari.Chat\nCommercePage { kind: 1 }",
                          QUrl(u"qrc:/catalogue/Page.qml"_s));
        std::unique_ptr<QObject> page(panel.makePage(component, chatPage));
        QVERIFY2(page, qPrintable(component.errorString()));
        // The page is held as a plain QObject, so its signal can only be named by string.
        QSignalSpy finished(page.get(), SIGNAL(finished(bool)));
        QTRY_VERIFY(panel.tree.shown(u"productItem0"_s));
        QVERIFY(!panel.tree.shown(u"commercePageSend"_s));
        QVERIFY(tick(panel, 1));
        QVERIFY(tick(panel, 0));
        QTRY_VERIFY(panel.tree.shown(u"commercePageSend"_s));
        panel.tree.screenshot(u"catalogue_phone_products.png"_s);
        AppTheme::instance().setDark(true);
        panel.tree.screenshot(u"catalogue_phone_products_dark.png"_s);
        AppTheme::instance().setDark(false);
        // Rows 1 and 0 are staged; this second tick on row 1 removes it and leaves row 0. Row 2
        // then makes two again.
        QVERIFY(tick(panel, 1));
        QTRY_COMPARE(stagedIds(panel).size(), 1);
        QVERIFY(tick(panel, 2));
        QTRY_COMPARE(stagedIds(panel).size(), 2);
        QVERIFY(panel.tree.click(u"commercePageSend"_s));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        // The page only reports true: the products stay staged and no reply has gone out, so
        // sending is left to whoever opened the page.
        QCOMPARE(stagedIds(panel).size(), 2);
        QCOMPARE(panel.replies(shopeeBuyer).size(), 0);
    }
};

PELNARI_TEST(CataloguePanelTest)
#include "test_catalogue_panel.moc"
