/*
 * Drives the channel page of the whole desktop window against a fake backend, clicking through the
 * user interface as a user would. A small helper opens the page, opens one marketplace's store
 * list and reads single rows, cards, dialogs and the last list query. The tests then compare three
 * views of the same step: what is on screen, what the channel cubit's state holds and which
 * requests the backend received. Toasts, opened addresses, the theme and guide page settings live
 * outside the page and are shared by all tests, so they are reset between runs. The page must be
 * opened before a store list can be, and before the cubit is used.
 */
#include "core/configs/qml/app_theme.h"
#include "core/platform/link_source.h"
#include "cubits/channel/channel_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "support/appear_limit.h"
#include "support/captured_messages.h"
#include "support/guide_pages.h"
#include "support/local_zone.h"
#include "support/test_registry.h"
#include "ui_support/list_pull.h"

#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// Several tests note how many requests this path has received and compare the number after a step,
// to prove that the list was, or was not, read again.
const QString storesPath = u"channel/user/mp"_s;

// The signed-in frame at desktop width with the channel page open on the feature page.
struct ChannelWorkspace {
    // Declared before the tree, so the backend exists when the window is loaded and is still there
    // while the window is torn down.
    HomeWorld world;
    HomeTree tree = HomeTree::load(1280, 720);
    // Null until open() succeeds. It points at an object found in the tree, so it is valid only as
    // long as the tree.
    ChannelCubit* channels = nullptr;

    // Walks from the rail to the channel page and returns false at the first step that can't be
    // done, so callers must check the result before they use channels.
    bool open() {
        // The opener is static and keeps addresses from earlier tests, while the tests here expect
        // exactly one opened address, so the list has to start empty.
        HomeWorld::urlOpener().opened.clear();
        if (!tree.click(u"railFeatures"_s) ||
            !QTest::qWaitFor([&] { return tree.shown(u"menuFeatureItem1"_s); }, appearLimitMs) ||
            !tree.click(u"menuFeatureItem1"_s))
            return false;
        // Waits for the third card, the last one that openStores() addresses, so a click on any of
        // the cards 0 to 2 finds its target.
        if (!QTest::qWaitFor([&] { return tree.shown(u"channelItem2"_s); }, appearLimitMs))
            return false;
        channels = tree.find<ChannelCubit>(u"channelPageHolder"_s);
        return channels != nullptr;
    }
    // The channel's store list, loaded; `index` is its card in the marketplace tab
    // (0 Tokopedia, 1 Shopee, 2 Lazada).
    bool openStores(int index, int rows) {
        // Works from the channel choice, where the cards are.
        if (!tree.click(u"channelItem%1"_s.arg(index)))
            return false;
        // All four conditions have to hold at the same moment. The row count must match exactly
        // and the first row must be drawn, so rows has to be at least 1 and means the stores
        // loaded so far: with 33 stores on the backend the first page makes it 25.
        return QTest::qWaitFor(
            [&] {
                return tree.shown(u"channelStoreList"_s) && channels->state().count() == rows &&
                       !channels->state().storesLoading() && tree.shown(u"channelStoreRow0"_s);
            },
            appearLimitMs);
    }
    // Parts carry the same object name in every row, so the search starts from the row's item. The
    // result is null when the row or the part isn't there; callers that read a property from it
    // directly rely on the row being drawn.
    QQuickItem* rowPart(int row, const QString& part) const {
        QQuickItem* found = tree.item(u"channelStoreRow%1"_s.arg(row));
        return found ? found->findChild<QQuickItem*>(part) : nullptr;
    }
    // A part that can't be found gives "<missing>" instead of an empty string, so it can't pass
    // for an empty text, and a retried comparison can go on polling while the row is still being
    // built.
    QString rowText(int row, const QString& part) const {
        QQuickItem* found = rowPart(row, part);
        return found ? found->property("text").toString() : u"<missing>"_s;
    }
    QString cardCount(int card) const {
        QQuickItem* found = tree.item(u"channelItem%1"_s.arg(card));
        QObject* count = found ? found->findChild<QObject*>(u"channelItemCount"_s) : nullptr;
        return count ? count->property("text").toString() : u"<missing>"_s;
    }
    // Needs at least one earlier request for the store list, since it takes the last entry without
    // checking for an empty list.
    QUrlQuery lastStoreQuery() const {
        return QUrlQuery(QString::fromUtf8(world.backend.requestsTo(storesPath).last().query));
    }
    // A dialog that exists but is closed gives null just like one that doesn't exist, so the same
    // call serves to wait for a dialog to open and to close.
    QObject* dialog(const QString& name) const {
        QObject* found = tree.find(name);
        return found && found->property("opened").toBool() ? found : nullptr;
    }
    // Takes the same view twice, in the light and the dark theme, and leaves the light theme set
    // for the steps that follow.
    void shoot(const QString& name) {
        tree.screenshot(u"channel_workspace_%1.png"_s.arg(name));
        AppTheme::instance().setDark(true);
        tree.screenshot(u"channel_workspace_%1_dark.png"_s.arg(name));
        AppTheme::instance().setDark(false);
    }
};

} // namespace

class ChannelWorkspaceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row as well as each plain test, also after a failed one.
    // A toast left standing would otherwise satisfy the next row's wait for a toast, and a guide
    // setting would carry over into a row that expects none.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
        guide_pages::clear();
    }

    // A re-authorisation dialog links the same wide page as its marketplace's connect dialog;
    // Tokopedia's text follows the store's type. Unset or not https: no link.
    void reauthorizationGuideLink_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("setting");
        // An empty label means that the link must be hidden.
        QTest::addColumn<QString>("label");
        QTest::newRow("Shopee") << 1 << 2 << QByteArray("PELNARI_GUIDE_SHOPEE_URL")
                                << u"https://guide.example/shopee/desktop"_s
                                << u"Panduan Integrasi Pelnari ke Shopee"_s;
        QTest::newRow("Lazada") << 2 << 0 << QByteArray("PELNARI_GUIDE_LAZADA_URL")
                                << u"https://guide.example/lazada/desktop"_s
                                << u"Panduan Integrasi Pelnari ke Lazada"_s;
        // This row and the next share one variable and one address; only the store's row differs,
        // so the difference in the label can come only from the store.
        QTest::newRow("Tokopedia Official Store")
            << 0 << 0 << QByteArray("PELNARI_GUIDE_TOKOPEDIA_URL")
            << u"https://guide.example/tokopedia/desktop"_s
            << u"Panduan Integrasi Pelnari ke Official Store Tokopedia"_s;
        QTest::newRow("Tokopedia Power Merchant")
            << 0 << 1 << QByteArray("PELNARI_GUIDE_TOKOPEDIA_URL")
            << u"https://guide.example/tokopedia/desktop"_s
            << u"Panduan Integrasi Pelnari ke Power Merchant Tokopedia"_s;
        QTest::newRow("Shopee unset")
            << 1 << 2 << QByteArray("PELNARI_GUIDE_SHOPEE_URL") << QString() << QString();
        // The variable is set here, but to an http address, so the dialog has to behave as if
        // there were none.
        QTest::newRow("Lazada over http") << 2 << 0 << QByteArray("PELNARI_GUIDE_LAZADA_URL")
                                          << u"http://guide.example/lazada"_s << QString();
        // Only the narrow page is configured. It must not stand in for the missing wide one at
        // desktop width.
        QTest::newRow("Shopee, only the phones' page")
            << 1 << 2 << QByteArray("PELNARI_GUIDE_SHOPEE_NARROW_URL")
            << u"https://guide.example/shopee/phone"_s << QString();
    }
    void reauthorizationGuideLink() {
        QFETCH(int, card);
        QFETCH(int, row);
        QFETCH(QByteArray, variable);
        QFETCH(QString, setting);
        QFETCH(QString, label);
        // The setting is in place before the window is loaded, so it is there whenever the page
        // reads it.
        guide_pages::only(variable, setting);
        ChannelWorkspace page;
        QVERIFY(page.open());
        // The fake backend starts with 2 Lazada stores and 3 for each of the other two cards;
        // openStores() needs the exact number.
        QVERIFY(page.openStores(card, card == 2 ? 2 : 3));
        // A click on the store's name is what opens the re-authorisation dialog.
        QVERIFY(page.tree.clickAt(page.rowPart(row, u"channelStoreName"_s)));
        QTRY_VERIFY(page.dialog(u"authorizeChannelDialog"_s));
        // The button proves that the dialog's content is on screen, so a link that isn't shown in
        // the next check is really hidden and not just late.
        QVERIFY(page.tree.shown(u"authorizeChannelButton"_s));
        QCOMPARE(page.tree.shown(u"authorizeGuideLink"_s), !label.isEmpty());
        if (label.isEmpty())
            return;
        QCOMPARE(page.tree.text(u"authorizeGuideLink"_s), label);
        if (card == 0 && row == 0)
            page.shoot(u"reauthorize_guide"_s);
        QVERIFY(page.tree.click(u"authorizeGuideLink"_s));
        // Compares the whole list, so the link must open the configured address unchanged and only
        // once.
        QTRY_COMPARE(HomeWorld::urlOpener().opened, QList<QUrl>{QUrl(setting)});
        // Following the guide must not close the dialog, because the user still has to authorise
        // the store afterwards.
        QVERIFY(page.dialog(u"authorizeChannelDialog"_s));
    }

    // The back-office connect dialog links the marketplace's wide page for Shopee, Lazada and
    // Tokopedia stores and the product's desktop class page for the others.
    void backOfficeGuideLink_data() {
        QTest::addColumn<qint64>("channelId");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("label");
        QTest::newRow("Tokopedia") << qint64(128) << QByteArray("PELNARI_GUIDE_TOKOPEDIA_URL")
                                   << u"https://guide.example/tokopedia/desktop"_s
                                   << u"Panduan Integrasi Pelnari ke Tokopedia"_s;
        QTest::newRow("Shopee") << qint64(64) << QByteArray("PELNARI_GUIDE_SHOPEE_URL")
                                << u"https://guide.example/shopee/desktop"_s
                                << u"Panduan Integrasi Pelnari ke Shopee"_s;
        QTest::newRow("Lazada") << qint64(4) << QByteArray("PELNARI_GUIDE_LAZADA_URL")
                                << u"https://guide.example/lazada/desktop"_s
                                << u"Panduan Integrasi Pelnari ke Lazada"_s;
        // The same channel appears in the next row with only its marketplace page set and expects
        // no link, so the two rows together pin down which variable is read.
        QTest::newRow("TikTok Shop")
            << qint64(131076) << QByteArray("PELNARI_GUIDE_DESKTOP_CLASS_URL")
            << u"https://guide.example/class/desktop"_s
            << u"Panduan Integrasi Pelnari ke TikTok Shop"_s;
        QTest::newRow("TikTok Shop, only its marketplace page")
            << qint64(131076) << QByteArray("PELNARI_GUIDE_TIKTOK_SHOP_URL")
            << u"https://guide.example/tiktok_shop/desktop"_s << QString();
        QTest::newRow("Shopee unset")
            << qint64(64) << QByteArray("PELNARI_GUIDE_SHOPEE_URL") << QString() << QString();
        // An https address with a user name in it is refused too, so the scheme alone doesn't
        // decide.
        QTest::newRow("Lazada with a user name")
            << qint64(4) << QByteArray("PELNARI_GUIDE_LAZADA_URL")
            << u"https://user@guide.example/lazada"_s << QString();
    }
    void backOfficeGuideLink() {
        QFETCH(qint64, channelId);
        QFETCH(QByteArray, variable);
        QFETCH(QString, setting);
        QFETCH(QString, label);
        guide_pages::only(variable, setting);
        ChannelWorkspace page;
        QVERIFY(page.open());
        // Every row goes in through Tokopedia's list; the channel under test is loaded into the
        // open back office further down.
        QVERIFY(page.openStores(0, 3));
        QVERIFY(page.tree.click(u"channelStoreListAdd"_s));
        QTRY_VERIFY(page.tree.shown(u"omnichannelRow0"_s));
        // The back office of another marketplace in the same view.
        page.channels->getOmnichannelStores(channelId);
        // Tokopedia's first row is already on screen, so waiting for a row alone could pass with
        // the old list. The row's own channel id tells when the list of the requested channel has
        // replaced it.
        QTRY_VERIFY(
            !page.channels->state().omnichannelLoading() && page.tree.shown(u"omnichannelRow0"_s) &&
            page.tree.item(u"omnichannelRow0"_s)->property("channelId").toLongLong() == channelId);
        QVERIFY(page.tree.click(u"omnichannelRow0"_s));
        QTRY_VERIFY(page.dialog(u"integrateOmnichannelDialog"_s));
        QVERIFY(page.tree.shown(u"integrateOmnichannelQuestion"_s));
        QCOMPARE(page.tree.shown(u"integrateOmnichannelGuideLink"_s), !label.isEmpty());
        if (label.isEmpty())
            return;
        QCOMPARE(page.tree.text(u"integrateOmnichannelGuideLink"_s), label);
        // One picture is enough for the dialog; it is taken for the channel that uses the
        // product's class page.
        if (channelId == 131076)
            page.shoot(u"back_office_guide"_s);
        QVERIFY(page.tree.click(u"integrateOmnichannelGuideLink"_s));
        QTRY_COMPARE(HomeWorld::urlOpener().opened, QList<QUrl>{QUrl(setting)});
        QVERIFY(page.dialog(u"integrateOmnichannelDialog"_s));
    }

    // The walk of the demo: the channel choice, Tokopedia's stores, its back office from the
    // store list, a back-office store connected, and back to the list that now holds it.
    void choiceStoresBackOffice() {
        ChannelWorkspace page;
        QVERIFY(page.open());
        QCOMPARE(page.tree.text(u"channelChoiceTitle"_s), u"Channel"_s);
        // The card's count comes before any store list is opened and agrees with the 3 rows that
        // the list then has to load.
        QCOMPARE(page.cardCount(0), u"3 Toko"_s);
        page.shoot(u"choice"_s);

        QVERIFY(page.openStores(0, 3));
        QCOMPARE(page.tree.text(u"channelStoreListTitle"_s), u"Tokopedia"_s);
        // The number of troubled stores may arrive after the rows, so it is waited for separately,
        // as is the button that depends on it.
        QTRY_COMPARE(page.channels->state().troubledCount, 1);
        QTRY_VERIFY(page.tree.shown(u"channelFilterTroubled"_s));
        // The first store shows the name of its back-office store; the second has none and shows a
        // dash, which is why re-authorising that second store fails in a later test.
        QCOMPARE(page.rowText(0, u"channelStoreConnected"_s), u"Gudang Batik Nusantara Official"_s);
        QCOMPARE(page.rowText(1, u"channelStoreConnected"_s), u"-"_s);
        QVERIFY(page.rowPart(0, u"channelStoreBackOffice"_s)->isVisible());
        // Only the zone label is checked here; the clock and the date have a test of their own.
        QCOMPARE(page.rowText(2, u"channelStoreTime"_s).right(4), u" WIB"_s);
        page.shoot(u"stores"_s);

        QVERIFY(page.tree.click(u"channelStoreListAdd"_s));
        QTRY_VERIFY(page.tree.shown(u"omnichannelRow0"_s));
        // The state remembers where the back office was opened from: 2 for the store list, 1 for
        // the channel choice. Return uses a different destination for each.
        QCOMPARE(page.channels->state().origin, 2);
        QCOMPARE(page.world.backend.requestsTo(u"channel/pelnari"_s).last().query,
                 QByteArray("channel_id=128"));
        page.shoot(u"back_office"_s);

        QVERIFY(page.tree.click(u"omnichannelRow0"_s));
        QTRY_VERIFY(page.dialog(u"integrateOmnichannelDialog"_s));
        // The doubled word is expected: the sentence has its own "Toko" and the store's name,
        // "Toko Kain Solo", begins with another.
        QCOMPARE(page.tree.text(u"integrateOmnichannelQuestion"_s),
                 u"Sambungkan Toko Toko Kain Solo\ndengan Pelnari Chat?"_s);
        page.shoot(u"back_office_connect"_s);
        QVERIFY(page.tree.click(u"integrateOmnichannelConnect"_s));
        QTRY_VERIFY(!page.dialog(u"integrateOmnichannelDialog"_s));
        QTRY_COMPARE(CustomToast::instance().message(), u"Channel berhasil tersambung"_s);
        // 9101 is the id of the back-office store in the clicked row, and it is the only field
        // sent.
        QCOMPARE(
            page.world.backend.requestsTo(u"channel/pelnari/connect"_s).last().bodyJson().object(),
            (QJsonObject{{u"store_id"_s, 9101}}));

        // Return leads to the store list because the back office was opened from there. The list
        // holds the 3 earlier stores and the newly connected one, so the count becomes 4 and the
        // new store is row 3.
        QVERIFY(page.tree.click(u"omnichannelReturn"_s));
        QTRY_COMPARE(page.channels->state().count(), 4);
        QTRY_VERIFY(page.tree.shown(u"channelStoreRow3"_s));
        QCOMPARE(page.rowText(3, u"channelStoreName"_s), u"Toko Kain Solo"_s);
        QVERIFY(page.tree.click(u"channelStoreListReturn"_s));
        QTRY_VERIFY(page.tree.shown(u"channelChoiceTitle"_s));
    }

    // Tokopedia's Add New on the choice opens its back office, whose Return goes back to the
    // choice; the other tab lists the social-commerce channels.
    void choiceAddAndTabs() {
        ChannelWorkspace page;
        QVERIFY(page.open());
        // The add button is looked up inside the first card, so the click goes to Tokopedia's
        // button.
        QQuickItem* add =
            page.tree.item(u"channelItem0"_s)->findChild<QQuickItem*>(u"channelItemAdd"_s);
        QVERIFY(page.tree.clickAt(add));
        QTRY_VERIFY(page.tree.shown(u"omnichannelScreen"_s));
        QCOMPARE(page.channels->state().origin, 1);
        QVERIFY(page.tree.click(u"omnichannelReturn"_s));
        QTRY_VERIFY(page.tree.shown(u"channelChoiceTitle"_s));

        QVERIFY(page.tree.click(u"channelTabSocialCommerce"_s));
        // The marketplace tab has a card 0 as well, so seeing one proves nothing by itself. The
        // second card has to be gone before the new tab's list is known to be in place.
        QTRY_VERIFY(page.tree.shown(u"channelItem0"_s) && !page.tree.find(u"channelItem1"_s));
        QCOMPARE(page.world.backend.requestsTo(u"channel/list/group"_s).last().query,
                 QByteArray("channel_type=SOCIAL_COMMERCE"));
        QCOMPARE(page.cardCount(0), u"2 Toko"_s);
        page.shoot(u"social_commerce"_s);
    }

    // The filter bar sends its values only on Apply; the troubled button filters at once and
    // clears the typed search; Reset clears everything.
    void filterQueries() {
        ChannelWorkspace page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 3));
        QVERIFY(page.tree.typeInto(u"channelFilterSearch"_s, u"sepatu"_s));
        // The base for the counts below: choosing a status leaves it as it is, Apply adds one
        // request and the troubled button a second.
        const qsizetype asked = page.world.backend.requestsTo(storesPath).size();
        QVERIFY(page.tree.click(u"channelFilterStatus"_s));
        QTRY_VERIFY(page.tree.shown(u"dropdownEntry1"_s));
        QVERIFY(page.tree.click(u"dropdownEntry1"_s));
        QCOMPARE(page.world.backend.requestsTo(storesPath).size(), asked);
        QVERIFY(page.tree.click(u"channelFilterApply"_s));
        QTRY_COMPARE(page.world.backend.requestsTo(storesPath).size(), asked + 1);
        // The typed text and the chosen status travel together in one request, along with Shopee's
        // channel id and the page size.
        QCOMPARE(page.lastStoreQuery().queryItemValue(u"search"_s), u"sepatu"_s);
        QCOMPARE(page.lastStoreQuery().queryItemValue(u"status"_s), u"normal"_s);
        QCOMPARE(page.lastStoreQuery().queryItemValue(u"channel_id"_s), u"64"_s);
        QCOMPARE(page.lastStoreQuery().queryItemValue(u"pageSize"_s), u"25"_s);
        // The count could be 0 before the answer is in, so the loaded state is waited for first.
        // The result is truly empty: "Sepatu Lari Pro" matches the search, but it is a troubled
        // store and the status asked for is normal.
        QTRY_VERIFY(page.channels->state().kind == ChannelState::storeLoaded);
        QCOMPARE(page.channels->state().count(), 0);
        QTRY_VERIFY(page.tree.shown(u"channelsEmpty"_s));
        page.shoot(u"empty"_s);

        QVERIFY(page.tree.click(u"channelFilterTroubled"_s));
        QTRY_COMPARE(page.world.backend.requestsTo(storesPath).size(), asked + 2);
        // A parameter that is absent and one that is empty both read as an empty string here.
        QCOMPARE(page.lastStoreQuery().queryItemValue(u"search"_s), QString());
        QCOMPARE(page.lastStoreQuery().queryItemValue(u"status"_s), u"issue"_s);
        // The same store that the search and status together ruled out is now the one found,
        // because the status has changed to issue.
        QTRY_COMPARE(page.channels->state().count(), 1);
        QTRY_VERIFY(page.tree.shown(u"channelStoreRow0"_s));
        QCOMPARE(page.rowText(0, u"channelStoreName"_s), u"Sepatu Lari Pro"_s);

        QVERIFY(page.tree.click(u"channelFilterReset"_s));
        // Back to the 3 stores the list opened with, so both the typed search and the status are
        // gone.
        QTRY_COMPARE(page.channels->state().count(), 3);
        QCOMPARE(page.lastStoreQuery().queryItemValue(u"status"_s), QString());
        QVERIFY(!page.channels->state().filtered());
    }

    // A channel whose first page of stores fails shows the failure's text and a retry in the
    // table's place, never the empty text; the retry lists the stores.
    void failedFirstPageOffersRetry() {
        ChannelWorkspace page;
        QVERIFY(page.open());
        // Injected after the page is open and limited to one answer: the first read of the list
        // fails and the retry gets the backend's normal reply.
        page.world.backend.injectFault(
            "GET", storesPath,
            FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})").limitedTo(1));
        // Clicks the card directly, because openStores() waits for a first row that doesn't appear
        // when the read fails.
        QVERIFY(page.tree.click(u"channelItem1"_s));
        QTRY_VERIFY(page.tree.shown(u"channelsError"_s));
        QVERIFY(!page.tree.shown(u"channelsEmpty"_s));
        QVERIFY(!page.tree.shown(u"channelTableRows"_s));
        // The text and the button are searched for inside the error item, so the same parts
        // elsewhere on the page can't be mistaken for them.
        QQuickItem* error = page.tree.item(u"channelsError"_s);
        QCOMPARE(error->findChild<QQuickItem*>(u"emptyText"_s)->property("text").toString(),
                 u"Server sibuk"_s);
        QQuickItem* retry = error->findChild<QQuickItem*>(u"errorReload"_s);
        QVERIFY(retry && retry->isVisible());
        // The condition is evaluated anew on each poll, and a toast that doesn't exist yet counts
        // as not arrived. Waiting for it keeps the picture below from catching it halfway.
        QTRY_VERIFY([&] { // the toast has slid in
            const QObject* box = page.tree.find(u"customToast"_s);
            return box && box->property("slide").toDouble() == 0.0;
        }());
        page.shoot(u"stores_failed"_s);

        // The fault is used up by now, so this click shows both that the button sends a request
        // and that the error gives way to the table.
        QVERIFY(page.tree.clickAt(retry));
        QTRY_VERIFY(page.tree.shown(u"channelStoreRow0"_s));
        QCOMPARE(page.channels->state().count(), 3);
        QVERIFY(!page.tree.shown(u"channelsError"_s));
        QCOMPARE(page.rowText(0, u"channelStoreName"_s), u"Batik Nusantara"_s);
    }

    // A Tokopedia store connected by its form shows in the list read again at once.
    void tokopediaConnectionReloads() {
        ChannelWorkspace page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(0, 3));
        // Hands the form's values straight to the cubit, so the test covers what follows a
        // submitted form and not the form itself.
        page.channels->onConnectTokopedia(QVariantMap{{u"shopType"_s, u"power_merchant"_s},
                                                      {u"shopName"_s, u"Tenun Ikat"_s},
                                                      {u"shopId"_s, u"778899"_s},
                                                      {u"integrateType"_s, 1}});
        // The list grows from 3 to 4 without a click by the test.
        QTRY_COMPARE(page.channels->state().count(), 4);
        QTRY_VERIFY(page.tree.shown(u"channelStoreRow3"_s));
        QCOMPARE(page.rowText(3, u"channelStoreName"_s), u"Tenun Ikat"_s);
    }

    // The end of the table asks for the next page of 25; the last page ends the asking.
    void tablePages() {
        ChannelWorkspace page;
        // Together with the 3 Shopee stores already there this makes 33: a full first page of 25
        // and a second page of 8. They have to be inserted before the list is read.
        for (int i = 0; i < 30; ++i)
            page.world.backend.world().stores.insert({{u"channel_id"_s, 64},
                                                      {u"channel_name"_s, u"Shopee"_s},
                                                      {u"store_name"_s, u"Cabang %1"_s.arg(i)},
                                                      {u"is_active"_s, true},
                                                      {u"is_expired"_s, false}});
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 25));
        auto* rows = page.tree.find<QQuickItem>(u"channelTableRows"_s);
        // Reaching the end of the table is what triggers the next request, so the view is moved
        // there without a click or a drag.
        QMetaObject::invokeMethod(rows, "positionViewAtEnd");
        QTRY_COMPARE(page.channels->state().count(), 33);
        QCOMPARE(page.lastStoreQuery().queryItemValue(u"page"_s), u"2"_s);
        QVERIFY(!page.channels->state().hasMore);
        // From here on no request may be added, since the state already knows that there are no
        // more pages.
        const qsizetype asked = page.world.backend.requestsTo(storesPath).size();
        // Leaves the end and comes back, so the table reaches its end a second time; without
        // hasMore being false this would ask for a page 3.
        QMetaObject::invokeMethod(rows, "positionViewAtBeginning");
        QMetaObject::invokeMethod(rows, "positionViewAtEnd");
        // Makes sure that the end really was reached, otherwise an unchanged count would prove
        // nothing.
        QTRY_VERIFY(rows->property("atYEnd").toBool());
        QCOMPARE(page.world.backend.requestsTo(storesPath).size(), asked);
    }

    // Pulling the store table down past its top reads page 1 again; while the next page loads
    // a pull asks nothing.
    void pullReadsFirstPage_data() {
        QTest::addColumn<bool>("nextPageRunning");
        QTest::newRow("at rest") << false;
        QTest::newRow("next page running") << true;
    }
    void pullReadsFirstPage() {
        QFETCH(bool, nextPageRunning);
        ChannelWorkspace page;
        // More than one page is needed, as otherwise reaching the end would start no request that
        // could still be running during the pull.
        for (int i = 0; i < 30; ++i)
            page.world.backend.world().stores.insert({{u"channel_id"_s, 64},
                                                      {u"channel_name"_s, u"Shopee"_s},
                                                      {u"store_name"_s, u"Cabang %1"_s.arg(i)},
                                                      {u"is_active"_s, true},
                                                      {u"is_expired"_s, false}});
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 25));
        auto* rows = page.tree.find<QQuickItem>(u"channelTableRows"_s);
        if (nextPageRunning) {
            // Holds back the next answer for the store list, which is the one for page 2, so that
            // loading lasts for the whole pull.
            page.world.backend.injectFault(storesPath, FakeFault::hanging().limitedTo(1));
            QMetaObject::invokeMethod(rows, "positionViewAtEnd");
            // One held request proves that page 2 has been asked for before the view goes back to
            // the top, where a pull has to start.
            QTRY_COMPARE(page.world.backend.heldRequestCount(), 1);
            QMetaObject::invokeMethod(rows, "positionViewAtBeginning");
        }
        // Taken after the held request, which is therefore already part of the number.
        const qsizetype asked = page.world.backend.requestsTo(storesPath).size();
        QVERIFY(pullList(page.tree.window(), rows, true, [&] {
            if (!nextPageRunning)
                page.shoot(u"pull"_s);
        }));
        // The table has to spring back in both cases, also when the pull asks for nothing.
        QTRY_VERIFY(listAtRest(rows));
        if (nextPageRunning) {
            QCOMPARE(page.world.backend.requestsTo(storesPath).size(), asked);
            // The held answer is let go before the page is destroyed, so no request is left
            // hanging at the end of the row.
            page.world.backend.releaseHeldRequests();
            return;
        }
        QTRY_COMPARE(page.world.backend.requestsTo(storesPath).size(), asked + 1);
        // A pull starts over from page 1 and doesn't continue with the page after the last one
        // loaded.
        QCOMPARE(page.lastStoreQuery().queryItemValue(u"page"_s), u"1"_s);
        QTRY_VERIFY(!page.channels->state().storesLoading() &&
                    page.tree.shown(u"channelStoreRow0"_s));
    }

    // A store's switch: the toast follows the backend's 200; a refusal puts the row back.
    void storeSwitch_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }
    void storeSwitch() {
        QFETCH(bool, refused);
        ChannelWorkspace page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 3));
        // The fault names the route with its placeholder, not a certain store id, so it applies to
        // whichever store the first row shows.
        if (refused)
            page.world.backend.injectFault(
                "PUT", u"channel/user/mp/{storeId}"_s,
                FakeFault::withStatus(500, R"({"status":500,"message":"Gagal mengubah status"})")
                    .limitedTo(1));
        QCOMPARE(page.rowText(0, u"channelStoreActive"_s), u"Aktif"_s);
        QVERIFY(page.tree.clickAt(page.rowPart(0, u"channelStoreSwitch"_s)));
        QTRY_VERIFY(CustomToast::instance().showing());
        // A refusal shows the backend's own text, an accepted change the page's fixed one.
        QCOMPARE(CustomToast::instance().message(),
                 refused ? u"Gagal mengubah status"_s : u"Toko dinonaktifkan"_s);
        // The refused row must read "Aktif" again, as it did before the click, and the accepted
        // one "Nonaktif".
        QTRY_COMPARE(page.rowText(0, u"channelStoreActive"_s),
                     refused ? u"Aktif"_s : u"Nonaktif"_s);
        // A click on a row's name opens this dialog; a click on the switch must not be taken for
        // one.
        QVERIFY(!page.dialog(u"authorizeChannelDialog"_s));
    }

    // A creation time labelled WIB keeps the clock the backend wrote without a zone; one with
    // a zone or an offset is Jakarta's day and time of the moment. This computer's zone (UTC,
    // or Makassar's UTC+8) changes neither.
    void createdTimeIsWib_data() {
        QTest::addColumn<QByteArray>("localZone");
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Each case runs once per zone with the same expected texts, so a dependence on this
        // computer's clock fails in at least one of the two.
        for (const char* zone : {"UTC", "Asia/Makassar"}) {
            // Starts a row with the zone in its name and its first column already filled; each
            // call then appends the three remaining columns.
            const auto row = [zone](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", zone, name) << QByteArray(zone);
            };
            // Treated as UTC, this time would show as 17:44; the clock has to be taken over as
            // written.
            row("written by the backend")
                << u"2024-06-02 10:44:00"_s << u"02-06-2024"_s << u"10:44 WIB"_s;
            // Also covers the form with a T between date and time. The date must not slip to a
            // neighbouring day.
            row("written by the backend just after midnight")
                << u"2024-06-02T00:10:00"_s << u"02-06-2024"_s << u"00:10 WIB"_s;
            row("UTC morning") << u"2024-06-02T03:44:00Z"_s << u"02-06-2024"_s << u"10:44 WIB"_s;
            // 17:10 UTC plus 7 hours is 00:10 on the next day, so the date column has to move from
            // the 1st to the 2nd together with the time.
            row("already the next day in Jakarta")
                << u"2024-06-01T17:10:00Z"_s << u"02-06-2024"_s << u"00:10 WIB"_s;
            row("written in WIB") << u"2024-06-02T10:44:00+07:00"_s << u"02-06-2024"_s
                                  << u"10:44 WIB"_s;
            // 08:30 at +09:00 is 23:30 UTC on the day before; 7 hours more give 06:30 on the 2nd,
            // so the offset is converted and not just dropped.
            row("written in WIT") << u"2024-06-02T08:30:00+09:00"_s << u"02-06-2024"_s
                                  << u"06:30 WIB"_s;
        }
    }
    void createdTimeIsWib() {
        QFETCH(QByteArray, localZone);
        QFETCH(QString, createdAt);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // Declared before the page, so the zone is set before the window is loaded and its object
        // outlives the page.
        const LocalZone zone(localZone.constData());
        ChannelWorkspace page;
        // Store 503 is Tokopedia's third store, shown as row 2. Its time is changed before the
        // list is read for the first time.
        page.world.backend.world().stores.find(503)->insert(u"created_at"_s, createdAt);
        QVERIFY(page.open());
        QVERIFY(page.openStores(0, 3));
        QTRY_COMPARE(page.rowText(2, u"channelStoreTime"_s), time);
        QCOMPARE(page.rowText(2, u"channelStoreDate"_s), date);
    }

    // Each marketplace's re-authorisation dialog from a store row. A renewed store is no
    // longer troubled; a failure keeps its fixed toast and logs why, once.
    void reauthorization_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("row");
        // An empty path marks a row that must fail without a request to the backend.
        QTest::addColumn<QString>("path");
        // True when the dialog hands over to the browser. Such rows end with an opened address, so
        // their toast column isn't read.
        QTest::addColumn<bool>("browser");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("logged");
        QTest::newRow("Shopee") << 1 << 2 << u"marketplace/private/shopee/auth"_s << true
                                << QString() << QString();
        QTest::newRow("Lazada") << 2 << 0 << u"marketplace/private/lazada/auth"_s << true
                                << QString() << QString();
        // This row's store is a working one and the next row's is troubled; both may be renewed,
        // and both take the same way.
        QTest::newRow("Tokopedia through the back office")
            << 0 << 0 << u"channel/pelnari/connect"_s << false << u"Berhasil Otorisasi Ulang"_s
            << QString();
        QTest::newRow("troubled Tokopedia through the back office")
            << 0 << 2 << u"channel/pelnari/connect"_s << false << u"Berhasil Otorisasi Ulang"_s
            << QString();
        QTest::newRow("Tokopedia without a back-office store")
            << 0 << 1 << QString() << false << u"Gagal Otorisasi Ulang"_s
            << u"no back-office store"_s;
    }
    void reauthorization() {
        QFETCH(int, card);
        QFETCH(int, row);
        QFETCH(QString, path);
        QFETCH(bool, browser);
        QFETCH(QString, toast);
        QFETCH(QString, logged);
        ChannelWorkspace page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(card, card == 2 ? 2 : 3));
        QVERIFY(page.tree.clickAt(page.rowPart(row, u"channelStoreName"_s)));
        QTRY_VERIFY(page.dialog(u"authorizeChannelDialog"_s));
        // The address is filled in from the store and can't be edited, and it is what the request
        // body at the end must carry.
        if (card == 2) {
            QQuickItem* email = page.tree.item(u"authorizeLazadaEmail"_s);
            QCOMPARE(email->property("text").toString(), u"batiknusantara@tokoku.example"_s);
            QCOMPARE(email->property("readOnly").toBool(), true);
        }
        // The dialog picks the store type from the store itself: the first Tokopedia store is an
        // Official Store.
        if (card == 0 && row == 0) {
            QVERIFY(page.tree.shown(u"authorizeOfficialStore"_s));
            QCOMPARE(page.tree.item(u"authorizeOfficialStore"_s)->property("checked").toBool(),
                     true);
        }
        page.shoot(u"reauthorize_%1_%2"_s.arg(card).arg(row));
        // Both counts are taken before the click, because the list and the path may have had
        // requests earlier; only the increase says something about this click.
        const qsizetype before = path.isEmpty() ? 0 : page.world.backend.requestsTo(path).size();
        const qsizetype listed = page.world.backend.requestsTo(storesPath).size();
        // The capture begins right before the click, so that lines from opening the page don't
        // count as the failure's log.
        std::optional<CapturedMessages> log(std::in_place);
        QVERIFY(page.tree.click(u"authorizeChannelButton"_s));
        if (browser) {
            QTRY_COMPARE(HomeWorld::urlOpener().opened.size(), 1);
            QTRY_VERIFY(!page.dialog(u"authorizeChannelDialog"_s));
            // The address must carry a state value: a returning link is recognised by it.
            QVERIFY(!QUrlQuery(HomeWorld::urlOpener().opened.first())
                         .queryItemValue(u"state"_s)
                         .isEmpty());
        } else {
            QTRY_VERIFY(CustomToast::instance().showing());
            QCOMPARE(CustomToast::instance().message(), toast);
            // The expected toast decides the rest of the row: after a renewal the dialog closes
            // and the list is read again, after a failure it stays open.
            const bool renewed = toast == u"Berhasil Otorisasi Ulang"_s;
            QTRY_COMPARE(page.dialog(u"authorizeChannelDialog"_s) != nullptr, !renewed);
            if (renewed) {
                QTRY_VERIFY(page.world.backend.requestsTo(storesPath).size() > listed);
                // The table and the expiring-stores list both follow the store's state.
                QTRY_VERIFY(page.rowPart(row, u"channelStoreIntegration"_s) &&
                            !page.rowPart(row, u"channelStoreIntegration"_s)
                                 ->property("troubled")
                                 .toBool());
                // Tokopedia's stores have ids from 501 up in row order, so row 0 is 501 and row 2
                // is 503. The formula holds here because the rows that don't use the browser are
                // all Tokopedia's.
                const qint64 storeId = 501 + row;
                QCOMPARE(page.world.backend.world().stores.find(storeId)->value(u"is_expired"_s),
                         false);
                page.shoot(u"reauthorized_%1_%2"_s.arg(card).arg(row));
            }
        }
        // The lines are copied before the capture ends, because the reset destroys it.
        const QStringList lines = log->texts;
        log.reset();
        // Rows without an expected text skip the check and don't claim that the log is empty.
        if (!logged.isEmpty())
            QCOMPARE(lines.filter(logged).size(), 1);
        if (!path.isEmpty())
            QCOMPARE(page.world.backend.requestsTo(path).size(), before + 1);
        // Lazada's request carries the store's name and the read-only address from the dialog in
        // its body.
        if (card == 2)
            QCOMPARE(page.world.backend.requestsTo(path).last().bodyJson().object(),
                     (QJsonObject{{u"shop_name"_s, u"Batik Nusantara Lazada"_s},
                                  {u"email"_s, u"batiknusantara@tokoku.example"_s},
                                  {u"platform"_s, u"windows"_s}}));
    }

    // The dialog reacts only to its own failure; its cross closes it while its request runs.
    void reauthorizationFailureAndClose() {
        ChannelWorkspace page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 3));
        // The reply has no text of its own, and the dialog shows its fixed toast.
        page.world.backend.injectFault(
            "GET", u"marketplace/private/shopee/auth"_s,
            FakeFault::withStatus(422, R"({"status":422})").limitedTo(1));
        QVERIFY(page.tree.clickAt(page.rowPart(0, u"channelStoreName"_s)));
        QTRY_VERIFY(page.dialog(u"authorizeChannelDialog"_s));
        // A failure of another of the screen's requests is not the dialog's.
        page.channels->getOmnichannelStores(-1);
        QCOMPARE(CustomToast::instance().message() == u"Gagal Otorisasi Ulang"_s, false);
        // This click uses up the fault. The dialog stays open after the failure, so the user can
        // try again from the same place.
        QVERIFY(page.tree.click(u"authorizeChannelButton"_s));
        QTRY_COMPARE(CustomToast::instance().message(), u"Gagal Otorisasi Ulang"_s);
        QVERIFY(page.dialog(u"authorizeChannelDialog"_s));

        // The second attempt gets no answer until the held request is released, which keeps the
        // dialog busy long enough to close it.
        page.world.backend.injectFault("GET", u"marketplace/private/shopee/auth"_s,
                                       FakeFault::hanging().limitedTo(1));
        QVERIFY(page.tree.click(u"authorizeChannelButton"_s));
        // The progress sign proves that the request is running; closing the dialog before that
        // would test nothing new.
        QTRY_VERIFY(page.tree.shown(u"authorizeChannelProgress"_s));
        // The cross is looked up inside this dialog's own header, so the click can't land on
        // another dialog's.
        QObject* header = page.tree.find(u"authorizeChannelHeader"_s);
        QVERIFY(page.tree.clickAt(header->findChild<QQuickItem*>(u"dialogHeaderClose"_s)));
        QTRY_VERIFY(!page.dialog(u"authorizeChannelDialog"_s));
        // The answer arrives only after the dialog has closed, and nothing is left waiting at the
        // end of the test.
        page.world.backend.releaseHeldRequests();
    }

    // A returning link with the page's state reloads the list, and the connection shows only
    // once the reload has the renewed store; a link without the state does nothing.
    void returnLinkReloads() {
        ChannelWorkspace page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 3));
        QVERIFY(page.tree.clickAt(page.rowPart(2, u"channelStoreName"_s)));
        QTRY_VERIFY(page.dialog(u"authorizeChannelDialog"_s));
        QVERIFY(page.tree.click(u"authorizeChannelButton"_s));
        QTRY_COMPARE(HomeWorld::urlOpener().opened.size(), 1);
        // The state is made anew by the page, so the test has to read it from the address that was
        // opened to be able to send it back.
        const QString state =
            QUrlQuery(HomeWorld::urlOpener().opened.first()).queryItemValue(u"state"_s);
        QTRY_VERIFY(!page.dialog(u"authorizeChannelDialog"_s));
        // Clears whatever toast is showing, so the one expected below can only come from the
        // returning link.
        CustomToast::instance().dismiss();

        const qsizetype asked = page.world.backend.requestsTo(storesPath).size();
        // This link lacks the state, so the number of list requests must stay the same.
        LinkSource::instance().receiveLaunch({u"pnchat://shop-connected"_s});
        QCOMPARE(page.world.backend.requestsTo(storesPath).size(), asked);
        // Store 603 is the troubled row 2. It is renewed on the backend before the valid link
        // arrives, so that the reload the link starts already finds it renewed.
        page.world.backend.world().stores.find(603)->insert(u"is_expired"_s, false);
        LinkSource::instance().receiveLaunch({u"pnchat://shop-connected?state="_s + state});
        QTRY_VERIFY(page.world.backend.requestsTo(storesPath).size() > asked);
        QTRY_COMPARE(CustomToast::instance().message(), u"Toko Terhubung"_s);
        QTRY_COMPARE(page.rowPart(2, u"channelStoreIntegration"_s)->property("troubled"), false);
        // The single troubled Shopee store has been renewed, so the count falls from 1 to 0 along
        // with the row's own mark.
        QTRY_COMPARE(page.channels->state().troubledCount, 0);
    }
};

PELNARI_TEST(ChannelWorkspaceTest)
#include "test_channel_workspace.moc"
