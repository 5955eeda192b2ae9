/*
 * Drives the channel screens at phone width and checks them from both sides: what the QML tree
 * shows, and what requests reach the backend held in HomeWorld. Most tests build a PhoneChannels,
 * call open() and often openStores(), then tap items by object name and compare texts, cubit state
 * and recorded requests. Data and faults have to be in place before the step that sends the
 * request they affect. The toast, the theme, the guide settings and the list of opened addresses
 * outlive a single test, so cleanup() and open() reset them.
 */
#include "core/configs/qml/app_theme.h"
#include "core/platform/link_source.h"
#include "cubits/channel/channel_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "phone_tree.h"
#include "support/appear_limit.h"
#include "support/guide_pages.h"
#include "support/local_zone.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// Serves both as the path of the store list and as the default of asked(), so a bare asked()
// counts store list requests.
const QString storesPath = u"channel/user/mp"_s;
const QString groupsPath = u"channel/list/group"_s;

// The pages the phone channel screens open over the frame.
enum class OwnedPage { stores, backOffice, storesBackOffice, authorisation, storesAuthorisation };

// The signed-in frame at phone width on the root navigator, with the channel page open from
// the management sheet.
struct PhoneChannels {
    // Declared before the tree, so it is built first and destroyed last: the tree loads in its own
    // initialiser and needs the world to be there for its whole life.
    HomeWorld world;
    PhoneTree tree = PhoneTree::load(400, 800);
    // Both cubits belong to the QML tree and are only looked up here. channels is null until
    // open() succeeds, and stores until openStores() finds the store page.
    ChannelCubit* channels = nullptr;
    ChannelCubit* stores = nullptr;

    // Gives false at the first step that does not come about, so callers wrap it in QVERIFY and go
    // no further. The list of opened addresses is shared by all tests, so it is emptied first;
    // later checks on its size count from here.
    bool open() {
        HomeWorld::urlOpener().opened.clear();
        if (!QTest::qWaitFor([] { return di().get<AccountHelper>().user().has_value(); },
                             appearLimitMs) ||
            !tree.click(u"bottomNavManagement"_s))
            return false;
        // Filled inside the wait below: the assignment in the lambda is also its condition, so the
        // wait ends as soon as a tile is found and leaves it here for the tap.
        QQuickItem* entry = nullptr;
        // The 3 is the entry's model value, not the position of its tile; menuTile() looks through
        // the tiles for it.
        if (!QTest::qWaitFor([&] { return (entry = menuTile(3)); }, appearLimitMs) ||
            !tree.clickAt(entry))
            return false;
        // The management sheet stays open over the page after the choice; its outside press
        // would take the next tap.
        if (tree.shown(u"menuMainClose"_s) &&
            (!tree.click(u"menuMainClose"_s) ||
             !QTest::qWaitFor(
                 [&] { return !tree.find(u"menuMainSheet"_s)->property("visible").toBool(); },
                 appearLimitMs)))
            return false;
        // Index 2 is the third card, the last of the marketplace tab, so the channels have arrived
        // and not just the page around them.
        if (!QTest::qWaitFor([&] { return tree.shown(u"channelMobileItem2"_s); }, appearLimitMs))
            return false;
        channels = tree.find<ChannelCubit>(u"channelPageHolder"_s);
        return channels != nullptr;
    }
    // The shown tile of the management sheet whose entry is `entry`.
    QQuickItem* menuTile(int entry) const {
        // Tiles are named by position but chosen by their modelData, so the order of the sheet
        // does not matter. Hidden tiles are passed over, and null means that no shown tile among
        // positions 0 to 7 carries the entry, which lets open() poll this.
        for (int index = 0; index < 8; ++index) {
            QQuickItem* found = tree.item(u"menuMainTile%1"_s.arg(index));
            if (found && found->property("modelData").toInt() == entry && QmlTree::shownUp(found))
                return found;
        }
        return nullptr;
    }
    // The store page of the channel card `index` (0 Tokopedia, 1 Shopee, 2 Lazada in the
    // marketplace tab), with its first page of `rows` stores shown.
    bool openStores(int index, int rows) {
        // Leaves `stores` pointing at the cubit of the page just opened. The card index counts
        // within the tab now shown, so card 0 is TikTok Shop once the social commerce tab is
        // chosen.
        if (!tree.click(u"channelMobileItem%1"_s.arg(index)))
            return false;
        if (!QTest::qWaitFor(
                [&] { return (stores = tree.find<ChannelCubit>(u"storePageHolder"_s)); },
                appearLimitMs))
            return false;
        return QTest::qWaitFor(
            [&] {
                // The number of rows must match exactly and is that of the first page: with 28
                // stores in the world the caller passes 10. The loading flag and the first card
                // are checked as well, so that taps on cards can follow at once.
                return stores->state().count() == rows && !stores->state().storesLoading() &&
                       tree.shown(u"storeItem0"_s);
            },
            appearLimitMs);
    }
    // Opens `which` over the channel page and waits for its top item `shown`.
    bool openPage(OwnedPage which, const QString& shown) {
        // Every channel card names its add button alike, so the button is looked up inside the
        // wanted card and not in the whole tree.
        const auto addOn = [&](int card) {
            QQuickItem* found = tree.shownItem(u"channelMobileItem%1"_s.arg(card));
            return found && tree.clickAt(found->findChild<QQuickItem*>(u"channelMobileItemAdd"_s));
        };
        // Waits for the question before pressing Yes, since the dialog is not there yet when the
        // tap on the add button returns.
        const auto confirmConnect = [&] {
            return QTest::qWaitFor([&] { return opened(u"questionConnectDialog"_s); }) &&
                   tree.click(u"connectSheetConfirm"_s);
        };
        // Each case only makes the taps that lead to its page; waiting for the page itself is
        // shared below the switch.
        switch (which) {
        case OwnedPage::stores:
            if (!openStores(0, 3))
                return false;
            break;
        // Adding on card 0 leads straight to the back office, with no question in between.
        case OwnedPage::backOffice:
            if (!addOn(0))
                return false;
            break;
        case OwnedPage::storesBackOffice:
            if (!openStores(0, 3) || !tree.click(u"storeAddNew"_s))
                return false;
            break;
        // Adding on card 1 asks a question first, and the authorisation page follows its Yes.
        case OwnedPage::authorisation:
            if (!addOn(1) || !confirmConnect())
                return false;
            break;
        // This way starts from an existing store: a tap on its name opens the re-authorisation
        // dialog, whose button opens the page.
        case OwnedPage::storesAuthorisation:
            if (!openStores(1, 3) || !tree.clickAt(cardPart(0, u"storeItemName"_s)) ||
                !QTest::qWaitFor([&] { return opened(u"authorizeChannelDialog"_s); }) ||
                !tree.click(u"authorizeChannelButton"_s))
                return false;
            break;
        }
        // The item can be shown while the navigator is still moving, so its busy flag must have
        // dropped too. Otherwise a caller that resizes next would do so in the middle of the
        // transition.
        return QTest::qWaitFor(
            [&] { return tree.shown(shown) && !tree.navigator()->property("busy").toBool(); });
    }
    // Parts have the same names in every store card, so the search starts at the card. Null comes
    // back both when the card is not shown and when it has no such part.
    QQuickItem* cardPart(int card, const QString& part) const {
        QQuickItem* found = tree.shownItem(u"storeItem%1"_s.arg(card));
        return found ? found->findChild<QQuickItem*>(part) : nullptr;
    }
    // An absent part gives a marker text and not an empty one, so comparing with an empty string
    // cannot pass by accident and a failed comparison says why.
    QString cardText(int card, const QString& part) const {
        QQuickItem* found = cardPart(card, part);
        return found ? found->property("text").toString() : u"<missing>"_s;
    }
    // Needs at least one request to the path, as last() on an empty list is not allowed. In the
    // result an absent parameter and an empty one look the same: queryItemValue() gives an empty
    // string for both.
    QUrlQuery lastQuery(const QString& path) const {
        return QUrlQuery(QString::fromUtf8(world.backend.requestsTo(path).last().query));
    }
    // Counts all requests to the path since the world was built. Tests note the number before a
    // step and compare the growth, for example before + 1 after one Apply.
    qsizetype asked(const QString& path = storesPath) const {
        return world.backend.requestsTo(path).size();
    }
    // A dialog that is no longer in the tree counts as closed, so the same check suits dialogs
    // that are destroyed on closing and those that merely hide.
    bool opened(const QString& name) const {
        QObject* found = tree.find(name);
        return found && found->property("opened").toBool();
    }
    // Starts from the header because the name of the cross is not particular to one dialog. False
    // means that the header is absent or the tap failed.
    bool closeDialog(const QString& header) const {
        QObject* found = tree.find(header);
        return found && tree.clickAt(found->findChild<QQuickItem*>(u"dialogHeaderClose"_s));
    }
    // Takes the picture in light and then in dark, and goes back to light so that the rest of the
    // test runs in the theme it began with.
    void shoot(const QString& name) {
        tree.screenshot(u"phone_channels_%1.png"_s.arg(name));
        AppTheme::instance().setDark(true);
        tree.screenshot(u"phone_channels_%1_dark.png"_s.arg(name));
        AppTheme::instance().setDark(false);
    }
};

// The channel page alone as the onboarding wizard shows it, at phone width.
struct OnboardingTree : QmlTree {
    static OnboardingTree load() {
        OnboardingTree tree;
        // The onboarding flag is set in onLoaded, which runs once the page item exists, so the
        // page is created first and switched to its wizard form afterwards.
        loadInto(tree,
                 HomeTree::windowQml(
                     400, 800,
                     "Loader {\n"
                     "    objectName: \"channelStep\"\n"
                     "    anchors.fill: parent\n"
                     "    source: \"qrc:/qt/qml/Pelnari/Channel/screens/ChannelPage.qml\"\n"
                     "    onLoaded: item.onboarding = true\n"
                     "}"),
                 u"qrc:/phone_channels/Onboarding.qml"_s, 400, 800);
        return tree;
    }
};

// Adds `count` active Shopee stores to the backend's world.
void addShopeeStores(PhoneChannels& page, int count) {
    // Comes on top of the three Shopee stores already in the world, so 25 added make 28. Call it
    // before the store list opens, because openStores() waits for the exact number of rows.
    for (int i = 0; i < count; ++i)
        page.world.backend.world().stores.insert({{u"channel_id"_s, 64},
                                                  {u"channel_name"_s, u"Shopee"_s},
                                                  {u"store_name"_s, u"Cabang %1"_s.arg(i)},
                                                  {u"is_active"_s, true},
                                                  {u"is_expired"_s, false}});
}

} // namespace

// The enum is used as a column of test data, which Qt Test stores by meta type.
Q_DECLARE_METATYPE(OwnedPage)

class PhoneChannelsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row, failed ones included, so a toast,
    // a dark theme or a guide setting left by one row does not reach the next.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
        guide_pages::clear();
    }

    // The connect sheet links the marketplace's page for phones, as configured; a page that
    // is unset or not an https address leaves the link out.
    void guideLink_data() { guide_pages::connectDialogRows(true); }
    // An empty label in a row stands for "no link expected" and ends the test once its absence has
    // been checked.
    void guideLink() {
        QFETCH(qint64, channelId);
        QFETCH(QString, dialog);
        QFETCH(QByteArray, variable);
        QFETCH(QString, setting);
        QFETCH(QString, label);
        // Set before the frame is loaded, so that the screens meet the setting from their start.
        guide_pages::only(variable, setting);
        PhoneChannels page;
        QVERIFY(page.open());
        // Opens the dialog through the object's own method, so one body covers all channels
        // whatever card they have. The argument types must match the method's signature; the
        // result of the call is not looked at, so a mismatch would show as a timeout in the wait
        // below.
        QMetaObject::invokeMethod(page.tree.find(u"marketplaceConnect"_s),
                                  "showIntegrateMarketplaceDialog", Q_ARG(int, int(channelId)),
                                  Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(page.opened(dialog));
        QVERIFY(page.tree.shown(u"connectSheetTitle"_s));
        QVERIFY(!page.tree.shown(u"leftConnectHeading"_s));
        QCOMPARE(page.tree.shown(u"connectSheetGuideLink"_s), !label.isEmpty());
        if (label.isEmpty())
            return;
        QCOMPARE(page.tree.text(u"connectSheetGuideLink"_s), label);
        // The name of the picture does not carry the channel, so only one channel takes it and the
        // rows do not overwrite each other's.
        if (channelId == 128)
            page.shoot(u"connect_guide"_s);
        QVERIFY(page.tree.click(u"connectSheetGuideLink"_s));
        // Comparing the whole list checks the address and also that it was opened exactly once, as
        // open() had emptied the list.
        QTRY_COMPARE(HomeWorld::urlOpener().opened, QList<QUrl>{QUrl(setting)});
        // Following the guide must not end the connecting: the sheet is still open behind it.
        QVERIFY(page.opened(dialog));
    }

    // On a phone each connect dialog is a sheet along the bottom: "Tambah Integrasi" with a
    // cross, the question or form without the guide pane, and Cancel beside Yes. A tap beside
    // it and Escape leave it open; Cancel closes it and sends nothing.
    void connectSheets_data() {
        QTest::addColumn<qint64>("channelId");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("part");
        // Shopee and TikTok Shop share the question dialog, while Lazada and Tokopedia have forms
        // of their own. The part is an item inside the dialog which proves that its content is
        // there and not only its frame.
        QTest::newRow("Shopee") << qint64(64) << u"questionConnectDialog"_s << u"connectQuestion"_s;
        QTest::newRow("TikTok Shop")
            << qint64(131076) << u"questionConnectDialog"_s << u"connectQuestion"_s;
        QTest::newRow("Lazada") << qint64(4) << u"lazadaConnectDialog"_s << u"lazadaEmail"_s;
        QTest::newRow("Tokopedia")
            << qint64(128) << u"tokopediaConnectDialog"_s << u"tokopediaIntegrationType"_s;
    }
    void connectSheets() {
        QFETCH(qint64, channelId);
        QFETCH(QString, dialog);
        QFETCH(QString, part);
        PhoneChannels page;
        QVERIFY(page.open());
        // Taken after open(), so the requests made while the frame and the channel page loaded are
        // left out of the check at the end.
        const qsizetype before = page.world.backend.requests().size();
        QMetaObject::invokeMethod(page.tree.find(u"marketplaceConnect"_s),
                                  "showIntegrateMarketplaceDialog", Q_ARG(int, int(channelId)),
                                  Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(page.opened(dialog));
        QTRY_VERIFY(page.tree.shown(part));
        QCOMPARE(page.tree.text(u"connectSheetTitle"_s), u"Tambah Integrasi"_s);
        QCOMPARE(page.tree.shownItem(u"connectSheetCancel"_s)->property("title").toString(),
                 u"Batalkan"_s);
        QCOMPARE(page.tree.shownItem(u"connectSheetConfirm"_s)->property("title").toString(),
                 u"Ya"_s);
        QVERIFY(!page.tree.shown(u"leftConnectHeading"_s));
        QVERIFY(!page.tree.shown(u"connectDialogConfirm"_s));
        QObject* sheet = page.tree.find(dialog);
        // The window is 400 by 800, so the sheet must span its full width, and its top plus its
        // height must come to 800, the bottom edge.
        QCOMPARE(sheet->property("width").toReal(), 400.0);
        QCOMPARE(sheet->property("y").toReal() + sheet->property("height").toReal(), 800.0);
        page.shoot(u"connect_sheet_%1"_s.arg(channelId));

        // The tap at x 200, y 20 lands near the top edge, far from a sheet that sits at the
        // bottom. Either of the two would close an ordinary popup, so the dialog is checked after
        // both.
        QTest::keyClick(page.tree.window(), Qt::Key_Escape);
        QTest::mouseClick(page.tree.window(), Qt::LeftButton, {}, QPoint(200, 20));
        QVERIFY(page.opened(dialog));
        QVERIFY(page.tree.click(u"connectSheetCancel"_s));
        // Waits for the dialog to leave the tree altogether; being hidden would not be enough
        // here.
        QTRY_VERIFY(!page.tree.find(dialog));
        // Looks at each request since the dialog was asked for. The common part of the path covers
        // the authorisation calls of all the marketplaces, so one test serves every row.
        for (const RecordedRequest& request : page.world.backend.requests().mid(before))
            QVERIFY2(!request.path.contains(u"marketplace/private"_s), qPrintable(request.path));
    }

    // The Lazada sheet's Yes sends the form as its Connect does, and the page is handed over.
    void lazadaSheetConnects() {
        PhoneChannels page;
        QVERIFY(page.open());
        QMetaObject::invokeMethod(page.tree.find(u"marketplaceConnect"_s),
                                  "showIntegrateMarketplaceDialog", Q_ARG(int, 4),
                                  Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(page.opened(u"lazadaConnectDialog"_s));
        // The first Yes is pressed on an empty form: the toast reports invalid data and the form
        // stays open, as the fields are filled in right after.
        QVERIFY(page.tree.click(u"connectSheetConfirm"_s));
        QTRY_COMPARE(CustomToast::instance().message(), u"Data tidak valid"_s);
        QVERIFY(page.tree.typeInto(u"lazadaStoreName"_s, u"Toko Lazada"_s));
        QVERIFY(page.tree.typeInto(u"lazadaEmail"_s, u"seller@tokoku.example"_s));
        page.shoot(u"connect_sheet_lazada_filled"_s);
        QVERIFY(page.tree.click(u"connectSheetConfirm"_s));
        // Exactly one address in the list also shows that the refused first press opened nothing.
        QTRY_COMPARE(HomeWorld::urlOpener().opened.size(), 1);
        QTRY_VERIFY(!page.tree.find(u"lazadaConnectDialog"_s));
        // The extra parentheses around the expected object keep the commas in its braces from
        // being read as further macro arguments.
        QCOMPARE(page.world.backend.requestsTo(u"marketplace/private/lazada/auth"_s)
                     .last()
                     .bodyJson()
                     .object(),
                 (QJsonObject{{u"shop_name"_s, u"Toko Lazada"_s},
                              {u"email"_s, u"seller@tokoku.example"_s},
                              {u"platform"_s, u"windows"_s}}));
    }

    // The re-authorisation sheet links the phones' page of the store's marketplace.
    void reauthorizationGuideLink_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("label");
        // The two rows differ in which setting is present: the phone page gives a link, while the
        // wide page alone gives none, so the phone sheet does not fall back on it.
        QTest::newRow("Shopee") << 1 << QByteArray("PELNARI_GUIDE_SHOPEE_NARROW_URL")
                                << u"https://guide.example/shopee/phone"_s
                                << u"Panduan Integrasi Pelnari ke Shopee"_s;
        QTest::newRow("Shopee, only the wide page")
            << 1 << QByteArray("PELNARI_GUIDE_SHOPEE_URL")
            << u"https://guide.example/shopee/desktop"_s << QString();
    }
    void reauthorizationGuideLink() {
        QFETCH(int, card);
        QFETCH(QByteArray, variable);
        QFETCH(QString, setting);
        QFETCH(QString, label);
        guide_pages::only(variable, setting);
        PhoneChannels page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(card, 3));
        // The third Shopee store is the troubled one. The tap goes to its name and not to its
        // switch, which has an action of its own.
        QVERIFY(page.tree.clickAt(page.cardPart(2, u"storeItemName"_s)));
        QTRY_VERIFY(page.opened(u"authorizeChannelDialog"_s));
        QVERIFY(page.tree.shown(u"authorizeChannelButton"_s));
        QCOMPARE(page.tree.shown(u"authorizeGuideLink"_s), !label.isEmpty());
        if (label.isEmpty())
            return;
        QCOMPARE(page.tree.text(u"authorizeGuideLink"_s), label);
        page.shoot(u"reauthorize_guide"_s);
        QVERIFY(page.tree.click(u"authorizeGuideLink"_s));
        // The link opens the configured address as it stands, once.
        QTRY_COMPARE(HomeWorld::urlOpener().opened, QList<QUrl>{QUrl(setting)});
    }

    // The back-office sheet links the marketplace's phone page for Tokopedia stores and the
    // product's phone-app class page for TikTok Shop's.
    void backOfficeGuideLink_data() {
        QTest::addColumn<qint64>("channelId");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("label");
        // Each row sets a single variable, so a link can only come from that one. The last row
        // shows that the desktop class page does not stand in for the phone one.
        QTest::newRow("Tokopedia")
            << qint64(128) << QByteArray("PELNARI_GUIDE_TOKOPEDIA_NARROW_URL")
            << u"https://guide.example/tokopedia/phone"_s
            << u"Panduan Integrasi Pelnari ke Tokopedia"_s;
        QTest::newRow("TikTok Shop")
            << qint64(131076) << QByteArray("PELNARI_GUIDE_PHONE_CLASS_URL")
            << u"https://guide.example/class/phone"_s
            << u"Panduan Integrasi Pelnari ke TikTok Shop"_s;
        QTest::newRow("TikTok Shop, only the desktop class page")
            << qint64(131076) << QByteArray("PELNARI_GUIDE_DESKTOP_CLASS_URL")
            << u"https://guide.example/class/desktop"_s << QString();
    }
    void backOfficeGuideLink() {
        QFETCH(qint64, channelId);
        QFETCH(QByteArray, variable);
        QFETCH(QString, setting);
        QFETCH(QString, label);
        guide_pages::only(variable, setting);
        PhoneChannels page;
        QVERIFY(page.open());
        // The test always enters through Tokopedia, whose Add New opens the back office page; the
        // channel of the row is loaded into that page afterwards.
        QVERIFY(page.openStores(0, 3));
        QVERIFY(page.tree.click(u"storeAddNew"_s));
        QTRY_VERIFY(page.tree.shown(u"omnichannelMobileItem0"_s));
        // The back office of another marketplace on the same page.
        page.stores->getOmnichannelStores(channelId);
        // Cards of the former channel may still be on screen after the call, so the first card
        // must carry the new channel id as well. For Tokopedia the id is the same before and
        // after.
        QTRY_VERIFY(
            !page.stores->state().omnichannelLoading() &&
            page.tree.shown(u"omnichannelMobileItem0"_s) &&
            page.tree.item(u"omnichannelMobileItem0"_s)->property("channelId").toLongLong() ==
                channelId);
        QVERIFY(page.tree.click(u"omnichannelMobileItem0"_s));
        QTRY_VERIFY(page.opened(u"integrateOmnichannelDialog"_s));
        // The sheet asks the question alone: no logo, introduction or notes.
        QVERIFY(page.tree.shown(u"connectSheetQuestion"_s));
        QVERIFY(!page.tree.shown(u"integrateOmnichannelLogo"_s));
        QVERIFY(!page.tree.shown(u"integrateOmnichannelIntro"_s));
        QCOMPARE(page.tree.shown(u"connectSheetGuideLink"_s), !label.isEmpty());
        if (label.isEmpty())
            return;
        QCOMPARE(page.tree.text(u"connectSheetGuideLink"_s), label);
        // Two rows reach this point, so the channel id in the name keeps their pictures apart.
        page.shoot(u"back_office_guide_%1"_s.arg(channelId));
        QVERIFY(page.tree.click(u"connectSheetGuideLink"_s));
        QTRY_COMPARE(HomeWorld::urlOpener().opened, QList<QUrl>{QUrl(setting)});
    }

    // The narrow choice: the channel cards of both tabs (the placeholder while a tab loads),
    // Add New by channel, and a card opening its stores 10 a page with the troubled count.
    void choiceAndStores() {
        // One long walk through the screens, in which each part starts from where the one before
        // left off; the order of the steps matters.
        PhoneChannels page;
        QVERIFY(page.open());
        QCOMPARE(page.tree.text(u"channelAppBarTitle"_s), u"Channel"_s);
        QVERIFY(!page.tree.shown(u"channelAppBarBack"_s));
        QVERIFY(!page.tree.shown(u"channelOnboardingNext"_s));
        page.shoot(u"choice"_s);

        // Put in after open(), so the first load is untouched, and limited to one request, so only
        // the tab change hangs. That holds the placeholder on screen long enough to be seen.
        page.world.backend.injectFault("GET", groupsPath, FakeFault::hanging().limitedTo(1));
        QVERIFY(page.tree.click(u"channelMobileTabSocialCommerce"_s));
        QTRY_VERIFY(page.tree.shown(u"marketplaceMobileLoading"_s));
        // The placeholder can show before the request has arrived. Releasing too early would
        // release nothing and leave the request hanging, so the test waits until it is held.
        QTRY_COMPARE(page.world.backend.heldRequestCount(), 1);
        page.world.backend.releaseHeldRequests();
        // The tab has a single card. Checking that card 1 is gone tells it from the marketplace
        // tab, which has a card 0 too.
        QTRY_VERIFY(page.tree.shown(u"channelMobileItem0"_s) &&
                    !page.tree.find(u"channelMobileItem1"_s));
        QCOMPARE(page.world.backend.requestsTo(groupsPath).last().query,
                 QByteArray("channel_type=SOCIAL_COMMERCE"));
        // The last query was SOCIAL_COMMERCE just above, so finding MARKETPLACE below shows that
        // going back to a tab asks for its channels again.
        QVERIFY(page.tree.click(u"channelMobileTabMarketplace"_s));
        QTRY_VERIFY(page.tree.shown(u"channelMobileItem2"_s));
        QCOMPARE(page.world.backend.requestsTo(groupsPath).last().query,
                 QByteArray("channel_type=MARKETPLACE"));

        // Shopee's Add New asks for the marketplace's connect dialog.
        QSignalSpy effects(page.channels, &CubitBase::effect);
        // The add button is looked up in card 1, as the other cards have one under the same name.
        QQuickItem* add = page.tree.item(u"channelMobileItem1"_s)
                              ->findChild<QQuickItem*>(u"channelMobileItemAdd"_s);
        QVERIFY(page.tree.clickAt(add));
        QTRY_COMPARE(effects.size(), 1);
        // The first argument of the first recorded signal is the effect itself. Its payload is the
        // channel id, 64 for Shopee.
        const Effect asked = effects.first().first().value<Effect>();
        QCOMPARE(asked.target, u"marketplaceConnect"_s);
        QCOMPARE(asked.payload.toLongLong(), 64);
        // The add button lies on a card that opens its stores when tapped, so this shows that the
        // tap did not reach the card as well.
        QVERIFY(!page.tree.find(u"storePage"_s));
        // The connect dialog it opens is closed again by its cross.
        QTRY_VERIFY(page.tree.shown(u"connectSheetClose"_s));
        page.tree.screenshot(u"phone_channels_connect_dialog.png"_s);
        QVERIFY(page.tree.click(u"connectSheetClose"_s));
        QTRY_VERIFY(!page.tree.shown(u"connectSheetClose"_s));

        QVERIFY(page.openStores(1, 3));
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"channel_id"_s), u"64"_s);
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"pageSize"_s), u"10"_s);
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"page"_s), u"1"_s);
        // The store page's Add New opens Shopee's connect dialog too.
        QVERIFY(page.tree.click(u"storeAddNew"_s));
        QTRY_VERIFY(page.tree.shown(u"connectSheetClose"_s));
        QVERIFY(page.tree.click(u"connectSheetClose"_s));
        QTRY_VERIFY(!page.tree.shown(u"connectSheetClose"_s));
        QTRY_VERIFY(page.tree.shown(u"storeIssueButton"_s));
        // The count agrees with the cards: of the three stores only the third is troubled, as
        // checked below.
        QCOMPARE(page.tree.text(u"storeIssueCount"_s), u"1"_s);
        QCOMPARE(page.cardText(0, u"storeItemName"_s), u"Batik Nusantara"_s);
        QCOMPARE(page.cardText(0, u"storeItemGroup"_s), u"CS Pagi"_s);
        QCOMPARE(page.cardText(2, u"storeItemGroup"_s), u"-"_s);
        // Only the form of the time is checked, since the hour depends on the zone of the machine.
        // storeCardShowsLocalTime() checks exact values under a fixed zone.
        QVERIFY(QRegularExpression(u"^\\d\\d:\\d\\d$"_s)
                    .match(page.cardText(0, u"storeItemTime"_s))
                    .hasMatch());
        QVERIFY(page.cardPart(0, u"storeItemBackOffice"_s)->isVisible());
        QVERIFY(page.cardPart(2, u"storeItemStatus"_s)->property("troubled").toBool());
        page.shoot(u"stores"_s);

        // The back button of the channel page is hidden, as checked at the start, so the shown one
        // is that of the store page.
        QVERIFY(page.tree.clickAt(page.tree.shownItem(u"channelAppBarBack"_s)));
        QTRY_VERIFY(!page.tree.find(u"storePage"_s));
        QVERIFY(page.tree.shown(u"channelMobileItem0"_s));
    }

    // A store page whose first page fails shows the failure's text and a retry in the list's
    // place, never the empty text; the retry lists the stores.
    void failedFirstPageOffersRetry() {
        PhoneChannels page;
        QVERIFY(page.open());
        // Limited to one request, so the first page fails and the retry gets the backend's normal
        // answer.
        page.world.backend.injectFault(
            "GET", storesPath,
            FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})").limitedTo(1));
        // openStores() cannot be used here, because it waits for rows that do not come. The card
        // is tapped directly, and page.stores stays null in this test.
        QVERIFY(page.tree.click(u"channelMobileItem1"_s));
        QTRY_VERIFY(page.tree.shown(u"channelsError"_s));
        QVERIFY(!page.tree.shown(u"channelsEmpty"_s));
        QQuickItem* error = page.tree.shownItem(u"channelsError"_s);
        // The failure shows the message from the body of the 500 answer, not a text of the app's
        // own.
        QCOMPARE(error->findChild<QQuickItem*>(u"emptyText"_s)->property("text").toString(),
                 u"Server sibuk"_s);
        QQuickItem* retry = error->findChild<QQuickItem*>(u"errorReload"_s);
        QVERIFY(retry && retry->isVisible());
        // A toast that is not in the tree yet counts as still sliding. The wait is there for the
        // picture below, which would otherwise catch the toast in motion.
        QTRY_VERIFY([&] { // the toast has slid in
            const QObject* box = page.tree.find(u"customToast"_s);
            return box && box->property("slide").toDouble() == 0.0;
        }());
        page.shoot(u"stores_failed"_s);

        QVERIFY(page.tree.clickAt(retry));
        QTRY_VERIFY(page.tree.shown(u"storeItem0"_s));
        QVERIFY(!page.tree.shown(u"channelsError"_s));
        QCOMPARE(page.cardText(0, u"storeItemName"_s), u"Batik Nusantara"_s);
    }

    // The store card, whose time has no " WIB" label, writes the creation day and time in this
    // computer's zone (here Makassar's, UTC+8); a time without a zone as it is written.
    void storeCardShowsLocalTime_data() {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // 23:30 at +07:00 is 16:30 UTC and so 00:30 at UTC+8, which moves the date on to the 3rd.
        // The UTC row gains eight hours, 08:15 to 16:15, and stays on its day.
        QTest::newRow("with an offset")
            << u"2024-06-02T23:30:00+07:00"_s << u"03-06-2024"_s << u"00:30"_s;
        QTest::newRow("in UTC") << u"2024-06-02T08:15:00Z"_s << u"02-06-2024"_s << u"16:15"_s;
        QTest::newRow("without a zone")
            << u"2024-06-02 23:30:00"_s << u"02-06-2024"_s << u"23:30"_s;
    }
    void storeCardShowsLocalTime() {
        QFETCH(QString, createdAt);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // Declared before the page, so the zone holds for the whole life of the screens and is let
        // go only after they are gone.
        const LocalZone zone("Asia/Makassar");
        PhoneChannels page;
        // Store 601 is on the first Shopee card. Its time is changed before the store list is
        // requested, so the first answer already carries it.
        page.world.backend.world().stores.find(601)->insert(u"created_at"_s, createdAt);
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 3));
        QTRY_COMPARE(page.cardText(0, u"storeItemName"_s), u"Batik Nusantara"_s);
        QCOMPARE(page.cardText(0, u"storeItemTime"_s), time);
        QCOMPARE(page.cardText(0, u"storeItemDate"_s), date);
    }

    // The filter sheet sends nothing until Apply; its cross drops nothing typed; the troubled
    // button filters at once and clears the search; Reset clears both.
    void filterSheet() {
        // The request count runs through the whole test: before + 1 to before + 4 stand for Apply,
        // Apply with "All", the troubled button and Reset. A step that sent two requests, or none,
        // would break the comparison of its own step or of a later one.
        PhoneChannels page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 3));
        QVERIFY(page.tree.click(u"storeFilterButton"_s));
        QTRY_VERIFY(page.opened(u"storeFilterSheet"_s));
        QVERIFY(page.tree.typeInto(u"storeFilterSearch"_s, u"sepatu"_s));
        QVERIFY(page.tree.click(u"storeFilterStatus2"_s));
        page.shoot(u"filter"_s);
        const qsizetype before = page.asked();
        QVERIFY(page.closeDialog(u"storeFilterHeader"_s));
        QTRY_VERIFY(!page.opened(u"storeFilterSheet"_s));
        QCOMPARE(page.asked(), before);
        // What was typed and chosen lives in the sheet alone until Apply; the cubit's state is
        // still unfiltered.
        QVERIFY(!page.stores->state().filtered());

        QVERIFY(page.tree.click(u"storeFilterButton"_s));
        QTRY_VERIFY(page.opened(u"storeFilterSheet"_s));
        // The search text survived the cross. So did the status: it is not chosen again, yet the
        // Apply below sends "issue".
        QCOMPARE(page.tree.item(u"storeFilterSearch"_s)->property("text").toString(), u"sepatu"_s);
        QVERIFY(page.tree.click(u"storeFilterApply"_s));
        // The search and the status go out together in one request.
        QTRY_COMPARE(page.asked(), before + 1);
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"search"_s), u"sepatu"_s);
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"status"_s), u"issue"_s);
        QTRY_COMPARE(page.stores->state().count(), 1);
        QVERIFY(page.stores->state().filtered());

        // "All" sends no status, yet counts as a filter.
        QVERIFY(page.tree.click(u"storeFilterButton"_s));
        QTRY_VERIFY(page.opened(u"storeFilterSheet"_s));
        QVERIFY(page.tree.click(u"storeFilterStatus0"_s));
        QVERIFY(page.tree.click(u"storeFilterApply"_s));
        QTRY_COMPARE(page.asked(), before + 2);
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"status"_s), QString());
        QVERIFY(page.stores->state().filtered());

        // Replaces the whole filter in one request: the search "sepatu" goes and the status
        // becomes "issue".
        QVERIFY(page.tree.click(u"storeIssueButton"_s));
        QTRY_COMPARE(page.asked(), before + 3);
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"search"_s), QString());
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"status"_s), u"issue"_s);

        QVERIFY(page.tree.click(u"storeFilterButton"_s));
        QTRY_VERIFY(page.opened(u"storeFilterSheet"_s));
        // The sheet follows the state: the troubled button cleared the search, so the field is
        // empty when the sheet opens again.
        QCOMPARE(page.tree.item(u"storeFilterSearch"_s)->property("text").toString(), QString());
        // Unlike a choice in the sheet, Reset sends its request at once, without Apply, and all
        // three stores come back.
        QVERIFY(page.tree.click(u"storeFilterReset"_s));
        QTRY_COMPARE(page.asked(), before + 4);
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"status"_s), QString());
        QTRY_COMPARE(page.stores->state().count(), 3);
        QVERIFY(!page.stores->state().filtered());
    }

    // Load-more at the end of the list asks for the next page of 10 until a short or empty
    // page, and then nothing more.
    void paging_data() {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("lastPage");
        // With the three stores already there, 25 added make 28, in pages of 10, 10 and 8; the
        // short third page ends the list. With 17 the total is 20, and only an empty third page
        // tells that there is no more, so the state stays at page 2 although page 3 was asked for.
        QTest::newRow("short last page") << 25 << 3;
        QTest::newRow("empty last page") << 17 << 2;
    }
    void paging() {
        QFETCH(int, added);
        QFETCH(int, lastPage);
        PhoneChannels page;
        // The stores go in before the list is opened, so the first page is already a full one of
        // 10.
        addShopeeStores(page, added);
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 10));
        auto* cards = page.tree.find<QQuickItem>(u"storeCardList"_s);
        // Both rows need two rounds. The limit of five makes a list that never ends fail the
        // checks below instead of looping on.
        for (int round = 0; round < 5 && page.stores->state().hasMore; ++round) {
            const qsizetype before = page.asked();
            QMetaObject::invokeMethod(cards, "positionViewAtEnd");
            // The order matters: loadingMore is also false before the request starts, so the
            // growth of the count is awaited first and the end of the loading after it.
            QTRY_VERIFY(page.asked() > before);
            QTRY_VERIFY(!page.stores->state().loadingMore);
        }
        // Each store is counted once; a page added twice or left out would change the sum.
        QCOMPARE(page.stores->state().count(), 3 + added);
        QVERIFY(!page.stores->state().hasMore);
        QCOMPARE(page.stores->state().page, qint64(lastPage));
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"page"_s), u"3"_s);
        // From here the number must not move: the list is sent to its top and back to its end,
        // which earlier asked for a page each time.
        const qsizetype asked = page.asked();
        QMetaObject::invokeMethod(cards, "positionViewAtBeginning");
        QMetaObject::invokeMethod(cards, "positionViewAtEnd");
        QTRY_VERIFY(cards->property("atYEnd").toBool());
        QCOMPARE(page.asked(), asked);
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"pageSize"_s), u"10"_s);
    }

    // A store's switch: the toast follows the backend's 200; a refusal puts the card back.
    void storeSwitch_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }
    void storeSwitch() {
        QFETCH(bool, refused);
        PhoneChannels page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 3));
        // The fault is set for the path pattern with {storeId}, so it takes the change of
        // whichever store is tapped, and only the first one.
        if (refused)
            page.world.backend.injectFault(
                "PUT", u"channel/user/mp/{storeId}"_s,
                FakeFault::withStatus(500, R"({"status":500,"message":"Gagal mengubah status"})")
                    .limitedTo(1));
        QVERIFY(page.tree.clickAt(page.cardPart(0, u"storeItemSwitch"_s)));
        QTRY_VERIFY(CustomToast::instance().showing());
        // On a refusal the toast carries the backend's own message; on success it is the app's
        // text for a store switched off.
        QCOMPARE(CustomToast::instance().message(),
                 refused ? u"Gagal mengubah status"_s : u"Toko dinonaktifkan"_s);
        // The store starts switched on. Accepted, the switch ends off (false); refused, it is back
        // on (true). The expected value is therefore `refused` itself.
        QTRY_COMPARE(page.cardPart(0, u"storeItemSwitch"_s)->property("on").toBool(), refused);
        if (!refused)
            page.shoot(u"store_switched"_s);
        QCOMPARE(page.world.backend.requestsTo(u"channel/user/mp/601"_s).size(), 1);
        // The switch lies on a card whose name opens this dialog, so the tap must not have been
        // taken for one on the card.
        QVERIFY(!page.opened(u"authorizeChannelDialog"_s));
    }

    // Tokopedia's Add New opens its back office: an expired store cannot be connected; a
    // connected one reloads the store list.
    void backOffice() {
        PhoneChannels page;
        // The offered stores are added before the page opens. With the one already in the world
        // they become cards 0, 1 and 2: connectable, expired, and one without any expiry field.
        auto& offered = page.world.backend.world().omnichannelStores;
        offered.insert({{u"channel_id"_s, 128},
                        {u"channel_name"_s, u"Tokopedia"_s},
                        {u"store_name"_s, u"Toko Lama"_s},
                        {u"store_id"_s, 9110},
                        {u"is_expired"_s, true}});
        offered.insert({{u"channel_id"_s, 128},
                        {u"channel_name"_s, u"Tokopedia"_s},
                        {u"store_name"_s, u"Toko Tanpa Status"_s},
                        {u"store_id"_s, 9111}});
        QVERIFY(page.open());
        QVERIFY(page.openStores(0, 3));
        QVERIFY(page.tree.click(u"storeAddNew"_s));
        QTRY_VERIFY(page.tree.shown(u"omnichannelMobileItem2"_s));
        // The frame beneath the pages took none of the taps.
        QVERIFY(!page.tree.find(u"menuMainSheet"_s)->property("visible").toBool());
        QCOMPARE(page.world.backend.requestsTo(u"channel/pelnari"_s).last().query,
                 QByteArray("channel_id=128"));
        // For cards that are on screen: the card is looked up anew on each call, and the status
        // chip is then found within it.
        const auto chip = [&](int card) {
            QQuickItem* found = page.tree.shownItem(u"omnichannelMobileItem%1"_s.arg(card));
            return found->findChild<QQuickItem*>(u"omnichannelMobileStatus"_s);
        };
        // The three cards cover the three cases: a chip for a good status, a troubled chip for the
        // expired store, and a hidden chip where the store has no is_expired field.
        QCOMPARE(chip(0)->isVisible(), true);
        QCOMPARE(chip(1)->property("troubled").toBool(), true);
        QCOMPARE(chip(2)->isVisible(), false);
        page.shoot(u"back_office"_s);

        // The tap on the expired store must open nothing. The tap on card 0 after it shows that
        // the same dialog does open for a store that can be connected.
        QVERIFY(page.tree.click(u"omnichannelMobileItem1"_s));
        QVERIFY(!page.opened(u"integrateOmnichannelDialog"_s));
        QVERIFY(page.tree.click(u"omnichannelMobileItem0"_s));
        QTRY_VERIFY(page.opened(u"integrateOmnichannelDialog"_s));
        page.shoot(u"back_office_connect"_s);
        QVERIFY(page.tree.click(u"connectSheetConfirm"_s));
        QTRY_VERIFY(!page.opened(u"integrateOmnichannelDialog"_s));
        QTRY_COMPARE(CustomToast::instance().message(), u"Channel berhasil tersambung"_s);
        // Only the id of the store is sent. 9101 belongs to card 0, the store that was in the
        // world from the start.
        QCOMPARE(
            page.world.backend.requestsTo(u"channel/pelnari/connect"_s).last().bodyJson().object(),
            (QJsonObject{{u"store_id"_s, 9101}}));
        // The store list beneath reads its stores again; the tap on Connect reached nothing
        // beneath the dialog.
        QTRY_COMPARE(page.stores->state().count(), 4);
        QCOMPARE(page.asked(u"channel/pelnari"_s), 1);
    }

    // A browser authorisation from a store's card: Shopee's waits on the phone page, which
    // closes on the return link and the reloaded list shows the store mended; TikTok Shop's
    // goes to the system alone; an address that is not https is never opened.
    void authorisationPage_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<bool>("plainHttp");
        // The card index counts within its tab: 1 is Shopee among the marketplaces, 0 is TikTok
        // Shop under social commerce.
        QTest::newRow("Shopee") << 1 << true << false;
        QTest::newRow("Shopee over plain http") << 1 << false << true;
        QTest::newRow("TikTok Shop") << 0 << false << false;
    }
    void authorisationPage() {
        QFETCH(int, card);
        QFETCH(bool, waits);
        QFETCH(bool, plainHttp);
        PhoneChannels page;
        QVERIFY(page.open());
        const bool tikTok = card == 0;
        if (tikTok) {
            QVERIFY(page.tree.click(u"channelMobileTabSocialCommerce"_s));
            // The marketplace tab has a card 0 as well, so the test waits for card 1 to go;
            // otherwise it could open Tokopedia's stores by mistake.
            QTRY_VERIFY(page.tree.shown(u"channelMobileItem0"_s) &&
                        !page.tree.find(u"channelMobileItem1"_s));
        }
        QVERIFY(page.openStores(card, tikTok ? 2 : 3));
        // The answer is a proper 200 with an address, and only its scheme is wrong, so the refusal
        // must come from the check of the address and not from a failed request.
        if (plainHttp)
            page.world.backend.injectFault(
                "GET", u"marketplace/private/shopee/auth"_s,
                FakeFault::withStatus(
                    200, QJsonDocument(
                             QJsonObject{{u"status"_s, 200},
                                         {u"data"_s,
                                          QJsonObject{{u"url"_s,
                                                       u"http://seller.shopee.example/oauth"_s}}}})
                             .toJson())
                    .limitedTo(1));
        // The store to mend is the second of TikTok Shop's two or the third of Shopee's three.
        // These are stores 802 and 603, whose records are changed further down.
        const int troubled = tikTok ? 1 : 2;
        QVERIFY(page.tree.clickAt(page.cardPart(troubled, u"storeItemName"_s)));
        QTRY_VERIFY(page.opened(u"authorizeChannelDialog"_s));
        page.shoot(u"reauthorize_%1"_s.arg(card));
        QVERIFY(page.tree.click(u"authorizeChannelButton"_s));
        // Waits for the authorisation request to finish, so that the checks for "nothing opened"
        // do not pass merely because the answer is still on its way.
        QTRY_VERIFY(!page.stores->state().connecting());
        if (plainHttp) {
            // Refused as it arrives: the dialog tells its failure and no page opens.
            QTRY_COMPARE(CustomToast::instance().message(), u"Gagal Otorisasi Ulang"_s);
            QVERIFY(HomeWorld::urlOpener().opened.isEmpty());
            QVERIFY(!page.tree.shown(u"webViewMobileScreen"_s));
            return;
        }
        QTRY_COMPARE(HomeWorld::urlOpener().opened.size(), 1);
        QTRY_VERIFY(!page.opened(u"authorizeChannelDialog"_s));
        QTRY_COMPARE(page.tree.shown(u"webViewMobileScreen"_s), waits);
        if (waits)
            page.shoot(u"authorisation"_s);
        // The state parameter of the opened address is put back into the return link, as a
        // marketplace does, so that the return can be matched to this authorisation.
        const QString state =
            QUrlQuery(HomeWorld::urlOpener().opened.first()).queryItemValue(u"state"_s);
        // Clears an earlier toast, so that the message awaited below can only come from the
        // return.
        CustomToast::instance().dismiss();

        const qint64 storeId = tikTok ? 802 : 603;
        // Stands for what the marketplace would have done. It must precede the return link,
        // because the reload that the link sets off reads this record.
        page.world.backend.world().stores.find(storeId)->insert(u"is_expired"_s, false);
        const qsizetype before = page.asked();
        // Hands in the link as a launch of the app with it would.
        LinkSource::instance().receiveLaunch({u"pnchat://shop-connected?state="_s + state});
        QTRY_VERIFY(!page.tree.shown(u"webViewMobileScreen"_s));
        QTRY_VERIFY(page.asked() > before);
        QTRY_COMPARE(CustomToast::instance().message(), u"Toko Terhubung"_s);
        QTRY_COMPARE(page.cardPart(troubled, u"storeItemStatus"_s)->property("troubled"), false);
    }

    // A Shopee store connected from the store list's Add New starts the list again at once (page
    // 1 and the troubled count), before the marketplace returns; TikTok Shop's sheet leaves the
    // list as it is. While the request runs the sheet's Ya is a busy button.
    void connectFromStoreList_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("resets");
        QTest::newRow("Shopee") << 1 << true;
        QTest::newRow("TikTok Shop") << 0 << false;
    }
    void connectFromStoreList() {
        QFETCH(int, card);
        QFETCH(bool, resets);
        PhoneChannels page;
        QVERIFY(page.open());
        const bool tikTok = card == 0;
        if (tikTok) {
            QVERIFY(page.tree.click(u"channelMobileTabSocialCommerce"_s));
            QTRY_VERIFY(page.tree.shown(u"channelMobileItem0"_s) &&
                        !page.tree.find(u"channelMobileItem1"_s));
        }
        QVERIFY(page.openStores(card, tikTok ? 2 : 3));
        // The path ends in the channel id: 131076 for TikTok Shop, 64 for Shopee.
        const QString countPath = u"channel/status_count/%1"_s.arg(tikTok ? 131076 : 64);
        // The first count may arrive after the list. Waiting for it here keeps a late request from
        // being taken for the reload measured below.
        QTRY_VERIFY(page.asked(countPath) > 0);
        QVERIFY(page.tree.click(u"storeAddNew"_s));
        QTRY_VERIFY(page.opened(u"questionConnectDialog"_s));
        // Both numbers are taken with the dialog open and before Yes, so any growth afterwards
        // comes from connecting.
        const qsizetype stores = page.asked();
        const qsizetype counts = page.asked(countPath);
        // Holding the answer back keeps the sheet in its busy state until the test lets it go.
        page.world.backend.injectFault("GET",
                                       tikTok ? u"marketplace/private/tiktok/auth"_s
                                              : u"marketplace/private/shopee/auth"_s,
                                       FakeFault::hanging().limitedTo(1));
        QVERIFY(page.tree.click(u"connectSheetConfirm"_s));
        // Ya cannot be pressed again while the request runs.
        QTRY_VERIFY(page.tree.shown(u"connectSheetBusy"_s));
        QVERIFY(!page.tree.shown(u"connectSheetConfirm"_s));
        // Releasing has an effect only on a request that has arrived, so the test makes sure that
        // it is held first.
        QTRY_COMPARE(page.world.backend.heldRequestCount(), 1);
        page.world.backend.releaseHeldRequests();
        QTRY_COMPARE(HomeWorld::urlOpener().opened.size(), 1);
        QTRY_VERIFY(!page.tree.find(u"questionConnectDialog"_s));
        if (!resets) {
            // Here the wait is expected to run out: the list gets 300 ms in which to send a
            // request, and the test fails if it does.
            QVERIFY(!QTest::qWaitFor([&] { return page.asked() > stores; }, 300));
            QCOMPARE(page.asked(countPath), counts);
            return;
        }
        // No return link is sent in this test, so the one new request comes from the connecting
        // itself.
        QTRY_COMPARE(page.asked(), stores + 1);
        QCOMPARE(page.lastQuery(storesPath).queryItemValue(u"page"_s), u"1"_s);
        QTRY_COMPARE(page.asked(countPath), counts + 1);
    }

    // During onboarding the bar steps back at once and forward only once the first channels
    // are in.
    void onboardingSteps() {
        // Uses a bare HomeWorld, because the wizard's page is loaded alone, without the frame and
        // its navigator. The fault comes before the load, as the page asks for its channels when
        // it starts.
        HomeWorld world;
        world.backend.injectFault("GET", groupsPath, FakeFault::hanging().limitedTo(1));
        OnboardingTree tree = OnboardingTree::load();
        QObject* step = nullptr;
        QTRY_VERIFY((step = tree.find(u"channelPage"_s)));
        // The two signals are declared in QML and have no C++ member to point to, so the spies use
        // the string form.
        QSignalSpy next(step, SIGNAL(onboardingNext()));
        QSignalSpy back(step, SIGNAL(onboardingBack()));
        QTRY_VERIFY(tree.shown(u"channelOnboardingNext"_s));
        QTRY_COMPARE(world.backend.heldRequestCount(), 1);
        // Tapped while the channels are still held back. The button is shown, but the tap must
        // have no effect.
        QVERIFY(tree.click(u"channelOnboardingNext"_s));
        QCOMPARE(next.size(), 0);
        world.backend.releaseHeldRequests();
        QTRY_VERIFY(tree.shown(u"channelMobileItem2"_s));
        QVERIFY(tree.click(u"channelOnboardingNext"_s));
        // Exactly one signal: the early tap was dropped and not kept for later.
        QCOMPARE(next.size(), 1);
        QVERIFY(tree.click(u"channelAppBarBack"_s));
        QCOMPARE(back.size(), 1);
    }

    // Whichever page the phone channel screens opened, widening shows the wide frame with its
    // rail and narrowing again the phone frame: the page goes with the screen that opened it.
    void widthChangesLeaveNoPageBehind_data() {
        QTest::addColumn<OwnedPage>("which");
        QTest::addColumn<QString>("shown");
        // The second column names the top item of the opened page. It is awaited on opening and
        // must be gone from the tree after widening.
        QTest::newRow("store list") << OwnedPage::stores << u"storeMobileScreen"_s;
        QTest::newRow("back office") << OwnedPage::backOffice << u"omnichannelMobilePage"_s;
        QTest::newRow("store list's back office")
            << OwnedPage::storesBackOffice << u"omnichannelMobilePage"_s;
        QTest::newRow("authorisation") << OwnedPage::authorisation << u"webViewMobileScreen"_s;
        QTest::newRow("store list's authorisation")
            << OwnedPage::storesAuthorisation << u"webViewMobileScreen"_s;
    }
    void widthChangesLeaveNoPageBehind() {
        QFETCH(OwnedPage, which);
        QFETCH(QString, shown);
        PhoneChannels page;
        QVERIFY(page.open());
        QVERIFY(page.openPage(which, shown));
        // Makes sure that a page really lies over the frame; without this the depth of 1 expected
        // below would prove nothing.
        QVERIFY(page.tree.depth() > 1);

        // A width of 1000 brings the wide frame with its rail, and the phone screens leave with
        // whatever they had opened.
        page.tree.resize(1000, 800);
        QTRY_VERIFY(page.tree.shown(u"railFeatures"_s));
        QCOMPARE(page.tree.depth(), 1);
        // The page must be out of the tree, not just covered by the wide frame.
        QVERIFY(!page.tree.find(shown));
        // Narrowing again must build the plain phone frame and not bring the former page back.
        page.tree.resize(400, 800);
        QTRY_VERIFY(page.tree.shown(u"bottomNavManagement"_s));
        QCOMPARE(page.tree.depth(), 1);
    }

    // The cross of the authorisation page closes it and shows nothing.
    void authorisationPageClosed() {
        PhoneChannels page;
        QVERIFY(page.open());
        QVERIFY(page.openStores(1, 3));
        // The first store is not troubled, yet a tap on its name offers the authorisation all the
        // same.
        QVERIFY(page.tree.clickAt(page.cardPart(0, u"storeItemName"_s)));
        QTRY_VERIFY(page.opened(u"authorizeChannelDialog"_s));
        QVERIFY(page.tree.click(u"authorizeChannelButton"_s));
        QTRY_VERIFY(page.tree.shown(u"webViewMobileScreen"_s));
        // Dismissed before closing, so that a toast seen afterwards could only come from the
        // closing itself.
        CustomToast::instance().dismiss();
        QObject* screen = page.tree.find(u"webViewMobileScreen"_s);
        QQuickItem* cross = nullptr;
        // The cross has the same object name as the back button of the pages beneath, so the
        // search is limited to this screen. If several match, the last one is kept.
        for (QQuickItem* item : screen->findChildren<QQuickItem*>(u"channelAppBarBack"_s))
            cross = item;
        QVERIFY(page.tree.clickAt(cross));
        QTRY_VERIFY(!page.tree.shown(u"webViewMobileScreen"_s));
        QVERIFY(!CustomToast::instance().showing());
        // Closing leads back to the store list, which kept its cards.
        QVERIFY(page.tree.shown(u"storeItem0"_s));
    }
};

// The moc include below has to stay at the end: the class with Q_OBJECT is defined in this source
// file, so its meta-object code, through which Qt Test finds the private slots, is compiled here
// after it.
PELNARI_TEST(PhoneChannelsTest)
#include "test_phone_channels.moc"
