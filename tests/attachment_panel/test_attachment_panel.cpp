/*
 * Exercises the commerce tabs beside a conversation, the width rules for staged cards and the
 * banner of the product a buyer asked about. The tab tests use the holders directly: choosing a
 * buyer changes the buyers holder, the tabs follow it and write the matching menu into the menu
 * holder. The panel tests go through a whole OrderPanel instead, opening a conversation and
 * clicking items found by object name. Theme, toast and the record of opened links belong to no
 * single test, so they are put back after each test or cleared before use.
 */
#include "commerce/attachment_tabs.h"
#include "commerce/staged_items.h"
#include "core/configs/qml/app_theme.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "order_panel.h"
#include "support/inbox_action_fixture.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Members are built in the order they are declared, so the fixture and the clock must stand before
// buyers, which takes both. The tabs come last and are therefore destroyed first, while the
// holders whose addresses they were given still exist.
struct TabBench {
    InboxActionFixture fixture;
    ManualClock clock;
    BuyersCubit buyers{fixture.get<GetConversationListUseCase>(),
                       fixture.get<UnreadMessageUseCase>(), clock};
    MenuAttachmentCubit menu;
    AttachmentTabs tabs;

    TabBench() { tabs.setHolders(&buyers, &menu); }

    // Passes the same conversation twice, first as selecting and then as selected. An empty
    // channelId stands for a conversation without a marketplace.
    void choose(qint64 buyerId, std::optional<qint64> channelId, qint64 storeId = 601) {
        ConversationEntity conversation;
        conversation.buyerId = buyerId;
        conversation.storeId = storeId;
        conversation.channelId = channelId;
        buyers.selectBuyer(conversation, BuyerOngoingEnum::selecting);
        buyers.selectBuyer(conversation, BuyerOngoingEnum::selected);
    }
};

} // namespace

// The commerce panel's tab sets, the staged strips and the asked-about banners.
class AttachmentPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every data row as well as after every plain test. Without it a toast from one
    // refused link could satisfy the message check of the next row, and the dark theme would carry
    // over into later tests.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // The tab set by marketplace; a new set tells the menu holder that the orders show, no
    // set leaves it as it was.
    void tabSetByChannel_data() {
        QTest::addColumn<QVariant>("channel");
        QTest::addColumn<int>("set");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("ordersShown");
        const QStringList three{"commerce_tab_orders", "commerce_tab_product",
                                "commerce_tab_voucher"};
        QTest::newRow("Shopee") << QVariant(64) << 0 << three << true;
        QTest::newRow("Tokopedia") << QVariant(128) << 1 << three << true;
        // first(2) keeps orders and product and drops the voucher label, the last of the three.
        QTest::newRow("Lazada") << QVariant(4) << 2 << three.first(2) << true;
        QTest::newRow("TikTok Shop") << QVariant(131076) << 3 << three << true;
        QTest::newRow("another") << QVariant(7) << -1 << QStringList{} << false;
        QTest::newRow("none") << QVariant() << -1 << QStringList{} << false;
    }
    void tabSetByChannel() {
        QFETCH(QVariant, channel);
        QFETCH(int, set);
        QFETCH(QStringList, labels);
        QFETCH(bool, ordersShown);
        TabBench bench;
        // An invalid variant has to become nullopt: toLongLong() would turn it into 0, and the row
        // would then test a channel id instead of a missing one.
        bench.choose(90001, channel.isValid() ? std::optional<qint64>(channel.toLongLong())
                                              : std::nullopt);
        QCOMPARE(bench.tabs.tabSetValue(), set);
        QCOMPARE(bench.tabs.labelIds(), labels);
        // The index is 0 even when there is no set, so current() alone does not tell whether any
        // tab exists.
        QCOMPARE(bench.tabs.current(), 0);
        QCOMPARE(bench.menu.state().menu,
                 ordersShown ? MenuAttachmentMessageEnum::order : MenuAttachmentMessageEnum::idle);
    }

    // Within one marketplace the set and its tab stay; another marketplace makes a new set on
    // its first tab, even with the same tabs.
    void tabSetReplacedOnlyOnMarketplaceChange() {
        TabBench bench;
        // Attached before the first choice so that the first set is counted too: one signal for
        // channel 64, none for the second buyer on 64, a second one for 128. It also shows that
        // the two selection steps inside choose() make one change, not two.
        QSignalSpy replaced(&bench.tabs, &AttachmentTabs::tabSetChanged);
        bench.choose(90044, 64);
        QCOMPARE(replaced.size(), 1);
        bench.tabs.select(2);
        QCOMPARE(bench.menu.state().menu, MenuAttachmentMessageEnum::voucher);
        bench.choose(90014, 64);
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(bench.tabs.current(), 2);
        bench.choose(90001, 128);
        QCOMPARE(replaced.size(), 2);
        QCOMPARE(bench.tabs.current(), 0);
        QCOMPARE(bench.menu.state().menu, MenuAttachmentMessageEnum::order);
        // Leaves the first tab so that the return to 0 below can only come from the new set.
        bench.tabs.select(1);
        bench.choose(90007, 4, 701);
        QCOMPARE(bench.tabs.tabCount(), 2);
        QCOMPARE(bench.tabs.current(), 0);
        // Index 2 lies past the end of a set of two tabs; such a call must change neither the
        // current tab nor the menu.
        bench.tabs.select(2);
        QCOMPARE(bench.tabs.current(), 0);
        QCOMPARE(bench.menu.state().menu, MenuAttachmentMessageEnum::order);
    }

    // Staged order cards are a quarter of the window below 1300 pixels, a fifth from there;
    // product cards a fifth; phones 80 % for both.
    void stagedCardWidths_data() {
        QTest::addColumn<qreal>("window");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<qreal>("order");
        QTest::addColumn<qreal>("product");
        // One pixel below the limit the order card is 324.75 wide and the product card 259.8. At
        // 1300 both are 260, so the order card gets narrower as the window grows past the limit.
        QTest::newRow("1299") << qreal(1299) << false << qreal(1299 * 0.25) << qreal(1299 * 0.2);
        QTest::newRow("1300") << qreal(1300) << false << qreal(260) << qreal(260);
        QTest::newRow("1920") << qreal(1920) << false << qreal(384) << qreal(384);
        // By the window rule 400 would give 100 and 80; the expected 320 shows that the phone flag
        // goes before the width.
        QTest::newRow("phone") << qreal(400) << true << qreal(320) << qreal(320);
    }
    void stagedCardWidths() {
        QFETCH(qreal, window);
        QFETCH(bool, phone);
        QFETCH(qreal, order);
        QFETCH(qreal, product);
        QCOMPARE(StagedItems::orderCardWidth(window, phone), order);
        QCOMPARE(StagedItems::productCardWidth(window, phone), product);
    }

    // The inbox's right column shows the tabs of the open conversation; Lazada has no voucher
    // tab. The emoji panel's menu gives way when a tab is tapped.
    void panelInTheInbox() {
        OrderPanel panel;
        panel.open(OrderPanel::conversation(90007, 701, 4));
        QTRY_VERIFY(panel.tree.shown(u"attachmentTab1"_s));
        // Means something only after the wait above: a tree that is still empty has no third tab
        // either.
        QVERIFY(!panel.tree.find(u"attachmentTab2"_s));
        auto* menu = panel.tree.find<MenuAttachmentCubit>(u"menuAttachmentHolder"_s);
        QVERIFY(menu);
        QCOMPARE(menu->state().menu, MenuAttachmentMessageEnum::order);
        menu->showMenu(MenuAttachmentMessageEnum::emoticon);
        QVERIFY(panel.tree.click(u"attachmentTab1"_s));
        QCOMPARE(menu->state().menu, MenuAttachmentMessageEnum::product);
        // Waits for the first product so that the screenshots show a filled list.
        QTRY_VERIFY(panel.tree.shown(u"productItem0"_s));
        panel.tree.screenshot(u"attachment_panel_lazada.png"_s);
        AppTheme::instance().setDark(true);
        panel.tree.screenshot(u"attachment_panel_lazada_dark.png"_s);
    }

    // The asked-about product opens its web page, and nothing else.
    void productBannerOpensOnlyWebPages_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://shop.example/p/1" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("mail") << "mailto:owner@shop.example" << false;
        QTest::newRow("none") << "" << false;
    }
    void productBannerOpensOnlyWebPages() {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        OrderPanel panel;
        // The record is not tied to this panel; clearing it makes the count below that of this row
        // alone.
        HomeWorld::urlOpener().opened.clear();
        QJsonObject product{{u"product_id"_s, 7050601},
                            {u"product_name"_s, u"Tas Batik"_s},
                            {u"min_price"_s, u"10000"_s},
                            {u"max_price"_s, u"20000"_s}};
        // An empty link leaves the field out altogether instead of sending an empty address.
        if (!link.isEmpty())
            product.insert(u"product_url"_s, link);
        const QJsonObject body{
            {u"status"_s, 200},
            {u"data"_s, QJsonObject{{u"product"_s, product}, {u"order"_s, QJsonValue()}}}};
        // Replaces the metadata reply of buyer 90044, so it has to be in place before that buyer's
        // conversation is opened below.
        panel.world.backend.injectFault(
            u"chat/session/90044/metadata"_s,
            FakeFault::withStatus(200, QJsonDocument(body).toJson(QJsonDocument::Compact)));
        panel.open(OrderPanel::conversation(90044, 601, 64));
        QTRY_VERIFY(panel.tree.shown(u"productPinnedBody"_s));
        QVERIFY(panel.tree.click(u"productPinnedBody"_s));
        // Read once without polling, so the link has to be opened by the time click() returns. In
        // the refused rows the toast awaited next proves that the tap reached the banner and that
        // the zero is not just a missed click.
        QCOMPARE(HomeWorld::urlOpener().opened.size(), opened ? 1 : 0);
        if (!opened)
            QTRY_COMPARE(CustomToast::instance().message(), u"Link Produk tidak tersedia"_s);
    }
};

// Q_OBJECT in a source file needs moc's output compiled into the same file, so the include below
// has to follow the class.
PELNARI_TEST(AttachmentPanelTest)
#include "test_attachment_panel.moc"
