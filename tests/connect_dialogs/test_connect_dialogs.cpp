/*
 * Opens the channel page in a 1280 by 720 frame and follows the marketplace connect dialogs from
 * opening to hand-off, refusal or closing. ConnectPage holds the world, the tree and the page's
 * cubit; a test calls open(), brings up a dialog through dispatch() or a real click, then checks
 * the toast, the backend's recorded requests and the URLs given to the system. Replies are refused
 * or held with injected faults, so a dialog can be closed while its request runs. Toast, theme,
 * guide pages and URL opener live outside ConnectPage and are reset between tests.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/channel/channel_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "support/guide_pages.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// Endpoints whose requests the tests read back or answer with a fault.
const QString lazadaPath = u"marketplace/private/lazada/auth"_s;
const QString shopeePath = u"marketplace/private/shopee/auth"_s;
const QString tokopediaPath = u"marketplace/private/tokopedia/auth"_s;

// The signed-in frame at desktop width with the channel page open.
struct ConnectPage {
    // Declared before the tree: members are built in this order and destroyed in reverse, so the
    // tree goes first and the world is still there while it does.
    HomeWorld world;
    HomeTree tree = HomeTree::load(1280, 720);
    // Null until open() has found the page's holder.
    ChannelCubit* channels = nullptr;

    // Walks from the rail to the channel page and returns false at the first step that does not
    // appear, so callers wrap it in QVERIFY before using anything else here.
    bool open() {
        // The opener is shared by all pages, and handedOff() counts exactly one URL, so what an
        // earlier test opened must go first.
        HomeWorld::urlOpener().opened.clear();
        if (!tree.click(u"railFeatures"_s) ||
            !QTest::qWaitFor([&] { return tree.shown(u"menuFeatureItem1"_s); }, appearLimitMs) ||
            !tree.click(u"menuFeatureItem1"_s))
            return false;
        // Waiting for the third card means cards 0 to 2 can be clicked as soon as open() returns.
        if (!QTest::qWaitFor([&] { return tree.shown(u"channelItem2"_s); }, appearLimitMs))
            return false;
        channels = tree.find<ChannelCubit>(u"channelPageHolder"_s);
        return channels != nullptr;
    }
    // What the page's channel screens do with Add New: the holder asks for the dialog.
    void dispatch(qint64 channelId) {
        // Called by name with an int, so the rows' qint64 ids are narrowed; the largest used,
        // 131076, fits. The second argument is an invalid QVariant.
        QMetaObject::invokeMethod(tree.find(u"marketplaceConnect"_s),
                                  "showIntegrateMarketplaceDialog", Q_ARG(int, int(channelId)),
                                  Q_ARG(QVariant, QVariant()));
    }
    // Gives the object only while its "opened" property is true, so null means either absent or
    // not open. Tests that need it gone from the tree ask tree.find() instead.
    QObject* dialog(const QString& name) const {
        QObject* found = tree.find(name);
        return found && found->property("opened").toBool() ? found : nullptr;
    }
    // Saves a light and a dark picture: "guide_link" gives connect_dialogs_guide_link.png and
    // connect_dialogs_guide_link_dark.png. The light theme is put back for the steps that follow.
    void shoot(const QString& name) {
        tree.screenshot(u"connect_dialogs_%1.png"_s.arg(name));
        AppTheme::instance().setDark(true);
        tree.screenshot(u"connect_dialogs_%1_dark.png"_s.arg(name));
        AppTheme::instance().setDark(false);
    }
    // The next Shopee connection is refused with the backend's own text.
    void refuseNextShopeeConnect() {
        // Limited to one request, so a second try in the same test is not refused by this fault.
        world.backend.injectFault(
            "GET", shopeePath,
            FakeFault::withStatus(422, R"({"status":422,"message":"Toko Shopee sudah terhubung"})")
                .limitedTo(1));
    }
    // Waits for the page the holder handed to the system, with the state it issued.
    bool handedOff(const QString& marketplace) const {
        // Counts from the clearing in open(): a guide link followed earlier in the same test would
        // make it two, and this wait would fail.
        if (!QTest::qWaitFor([] { return HomeWorld::urlOpener().opened.size() == 1; },
                             appearLimitMs))
            return false;
        const QUrl url = HomeWorld::urlOpener().opened.first();
        // For "shopee" the host must be seller.shopee.example. The state's value is not compared,
        // only that there is one.
        return url.host() == u"seller.%1.example"_s.arg(marketplace) &&
               !QUrlQuery(url).queryItemValue(u"state"_s).isEmpty();
    }
};

} // namespace

// Each test builds its own ConnectPage on the stack, so there is no init(), and cleanup() only has
// to undo what lives outside it.
class ConnectDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every data row, also when a check failed and left the test early, so
    // resets belong here and not at the end of a test.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
        guide_pages::clear();
        HomeWorld::urlOpener().answer = true;
    }

    // The guide pane links the marketplace's page for wide windows, as configured; a page
    // that is unset or not an https address leaves the link out.
    void guideLink_data() { guide_pages::connectDialogRows(false); }
    void guideLink() {
        QFETCH(qint64, channelId);
        QFETCH(QString, dialog);
        QFETCH(QByteArray, variable);
        QFETCH(QString, setting);
        QFETCH(QString, label);
        // Comes before ConnectPage, whose construction loads the tree, so the configured address
        // is in place from the start.
        guide_pages::only(variable, setting);
        ConnectPage page;
        QVERIFY(page.open());
        page.dispatch(channelId);
        WAIT_FOUND(page.dialog(dialog));
        // With the pane's heading in view, a missing link means that it was left out, not that the
        // pane has yet to appear.
        QVERIFY(page.tree.shown(u"leftConnectHeading"_s));
        QCOMPARE(page.tree.shown(u"connectGuideLink"_s), !label.isEmpty());
        if (label.isEmpty())
            return;
        QCOMPARE(page.tree.text(u"connectGuideLink"_s), label);
        // One row is enough for the pictures.
        if (channelId == 131076)
            page.shoot(u"guide_link"_s);
        QVERIFY(page.tree.click(u"connectGuideLink"_s));
        // Comparing the whole list proves both the address and that it was opened just once.
        QTRY_COMPARE_WITH_TIMEOUT(HomeWorld::urlOpener().opened, QList<QUrl>{QUrl(setting)},
                                  appearLimitMs);
        QVERIFY(page.dialog(dialog));
        QVERIFY(!CustomToast::instance().showing());
    }

    // A page nothing opens gets the error toast; the dialog stays.
    void guideLinkNothingOpens() {
        guide_pages::only("PELNARI_GUIDE_SHOPEE_URL", u"https://guide.example/shopee"_s);
        // Makes the opener report failure. It stays so until cleanup() sets it back to true.
        HomeWorld::urlOpener().answer = false;
        ConnectPage page;
        QVERIFY(page.open());
        page.dispatch(64);
        WAIT_FOUND(page.dialog(u"questionConnectDialog"_s));
        QVERIFY(page.tree.click(u"connectGuideLink"_s));
        QTRY_COMPARE_WITH_TIMEOUT(CustomToast::instance().message(), u"Url tidak dapat dibuka"_s,
                                  appearLimitMs);
        // The opener records an address even when it answers false, so one entry means one attempt
        // and no retry.
        QCOMPARE(HomeWorld::urlOpener().opened.size(), 1);
        QVERIFY(page.dialog(u"questionConnectDialog"_s));
    }

    // Each marketplace's channel id opens its own dialog; any other id opens nothing. A tap
    // beside a dialog and Escape leave it open; its cross closes it.
    void dispatcher_data() {
        // An empty dialog means that nothing may open; an empty question means that the dialog has
        // no question to compare. Shopee and TikTok Shop share one dialog and differ here only by
        // that question.
        QTest::addColumn<qint64>("channelId");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("question");
        QTest::newRow("Shopee") << qint64(64) << u"questionConnectDialog"_s
                                << u"Sambungkan Dengan Shopee?"_s;
        QTest::newRow("TikTok Shop") << qint64(131076) << u"questionConnectDialog"_s
                                     << u"Sambungkan Dengan Tokopedia | Tiktok Shop?"_s;
        QTest::newRow("Lazada") << qint64(4) << u"lazadaConnectDialog"_s << QString();
        QTest::newRow("Tokopedia") << qint64(128) << u"tokopediaConnectDialog"_s << QString();
        QTest::newRow("another channel") << qint64(8) << QString() << QString();
        QTest::newRow("no channel") << qint64(0) << QString() << QString();
    }
    void dispatcher() {
        QFETCH(qint64, channelId);
        QFETCH(QString, dialog);
        QFETCH(QString, question);
        ConnectPage page;
        QVERIFY(page.open());
        page.dispatch(channelId);
        if (dialog.isEmpty()) {
            // Uses find() and not dialog(), so a dialog that was created but has not opened yet
            // fails the row too.
            for (const QString& name : {u"questionConnectDialog"_s, u"lazadaConnectDialog"_s,
                                        u"tokopediaConnectDialog"_s})
                QVERIFY(!page.tree.find(name));
            return;
        }
        WAIT_FOUND(page.dialog(dialog));
        if (!question.isEmpty())
            QCOMPARE(page.tree.text(u"connectQuestion"_s), question);
        // The expected text, with its closing blank, is 46 characters long; what follows it in the
        // note is not compared.
        QCOMPARE(page.tree.find(u"leftConnectNoteText"_s)->property("text").toString().left(46),
                 u"Pelnari tidak pernah menyimpan password login "_s);
        // The type field can show later than the dialog, and the pictures below should include it.
        if (channelId == 128)
            QTRY_VERIFY_WITH_TIMEOUT(page.tree.shown(u"tokopediaIntegrationType"_s), appearLimitMs);
        // The row's tag becomes the file name: "TikTok Shop" turns into "tiktok_shop".
        page.shoot(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').toLower());

        // Escape and a click near the window's corner both go in before the one check, so the
        // dialog must have withstood the two.
        QTest::keyClick(page.tree.window(), Qt::Key_Escape);
        QTest::mouseClick(page.tree.window(), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(page.dialog(dialog));
        QVERIFY(page.tree.click(u"connectDialogClose"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!page.tree.find(dialog), appearLimitMs);
    }

    // From a card's Add New to the authorisation page: the dialog asks the holder, which
    // opens the marketplace's page with its state, and the dialog closes.
    void cardHandOff_data() {
        // The flag chooses the tab and with it the card: Shopee is the second card of the page's
        // first view, TikTok Shop the first under social commerce.
        QTest::addColumn<bool>("socialCommerce");
        QTest::addColumn<QString>("marketplace");
        QTest::newRow("Shopee") << false << u"shopee"_s;
        QTest::newRow("TikTok Shop") << true << u"tiktok"_s;
    }
    void cardHandOff() {
        QFETCH(bool, socialCommerce);
        QFETCH(QString, marketplace);
        ConnectPage page;
        QVERIFY(page.open());
        if (socialCommerce) {
            QVERIFY(page.tree.click(u"channelTabSocialCommerce"_s));
            // The first view has a channelItem0 as well. Only when channelItem1 is gone has the
            // list been replaced, and a click on item 0 reaches the right card.
            QTRY_VERIFY_WITH_TIMEOUT(page.tree.shown(u"channelItem0"_s) &&
                                         !page.tree.find(u"channelItem1"_s),
                                     appearLimitMs);
        }
        QQuickItem* card = page.tree.item(socialCommerce ? u"channelItem0"_s : u"channelItem1"_s);
        // The button is looked up inside its card, so it is this channel's Add New that is
        // clicked.
        QVERIFY(page.tree.clickAt(card->findChild<QQuickItem*>(u"channelItemAdd"_s)));
        WAIT_FOUND(page.dialog(u"questionConnectDialog"_s));
        // A click on the card itself opens its store list; the one on Add New must not do that
        // too.
        QVERIFY(!page.tree.shown(u"channelStoreList"_s));
        QVERIFY(page.tree.click(u"connectDialogConfirm"_s));
        QVERIFY(page.handedOff(marketplace));
        QTRY_VERIFY_WITH_TIMEOUT(!page.tree.find(u"questionConnectDialog"_s), appearLimitMs);
    }

    // The Lazada form from the store list's Add New: both inputs must have reported a valid
    // value (an untouched one has not); the values go out as typed.
    void lazadaForm_data() {
        // Empty strings are not typed at all, which is how the first row leaves both inputs
        // untouched. The three blanks of the second row are typed, and must be refused as a name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("sent");
        QTest::newRow("untouched") << QString() << QString() << false;
        QTest::newRow("blank name") << u"   "_s << u"seller@tokoku.example"_s << false;
        QTest::newRow("not an e-mail") << u"Toko Lazada"_s << u"seller.tokoku"_s << false;
        QTest::newRow("valid, blanks kept")
            << u" Toko Lazada "_s << u"seller@tokoku.example"_s << true;
    }
    void lazadaForm() {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(bool, sent);
        ConnectPage page;
        QVERIFY(page.open());
        QVERIFY(page.tree.click(u"channelItem2"_s));
        QTRY_VERIFY_WITH_TIMEOUT(page.tree.shown(u"channelStoreListAdd"_s), appearLimitMs);
        QVERIFY(page.tree.click(u"channelStoreListAdd"_s));
        WAIT_FOUND(page.dialog(u"lazadaConnectDialog"_s));
        if (!name.isEmpty())
            QVERIFY(page.tree.typeInto(u"lazadaStoreName"_s, name));
        if (!email.isEmpty())
            QVERIFY(page.tree.typeInto(u"lazadaEmail"_s, email));
        if (sent)
            page.shoot(u"lazada_filled"_s);
        QVERIFY(page.tree.click(u"connectDialogConfirm"_s));
        if (!sent) {
            // The toast is awaited first: once it shows, the form has made its decision, and an
            // empty request list means that nothing was sent.
            QTRY_COMPARE_WITH_TIMEOUT(CustomToast::instance().message(), u"Data tidak valid"_s,
                                      appearLimitMs);
            QVERIFY(page.dialog(u"lazadaConnectDialog"_s));
            QVERIFY(page.world.backend.requestsTo(lazadaPath).isEmpty());
            return;
        }
        QVERIFY(page.handedOff(u"lazada"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!page.tree.find(u"lazadaConnectDialog"_s), appearLimitMs);
        // The whole object is compared, so an extra key would fail as well. In the valid row the
        // name keeps its blank at either end, " Toko Lazada ".
        QCOMPARE(page.world.backend.requestsTo(lazadaPath).last().bodyJson().object(),
                 (QJsonObject{
                     {u"shop_name"_s, name}, {u"email"_s, email}, {u"platform"_s, u"windows"_s}}));
    }

    // A refused request shows the backend's text and leaves the dialog ready for another
    // try; a cross while the request runs closes the dialog, and the page still opens.
    void failureAndClose() {
        ConnectPage page;
        QVERIFY(page.open());
        page.refuseNextShopeeConnect();
        page.dispatch(64);
        WAIT_FOUND(page.dialog(u"questionConnectDialog"_s));
        QVERIFY(page.tree.click(u"connectDialogConfirm"_s));
        QTRY_COMPARE_WITH_TIMEOUT(CustomToast::instance().message(),
                                  u"Toko Shopee sudah terhubung"_s, appearLimitMs);
        QVERIFY(page.dialog(u"questionConnectDialog"_s));
        // The button must be enabled again before the next click, or the second try might never
        // start.
        QTRY_COMPARE_WITH_TIMEOUT(page.tree.item(u"connectDialogConfirm"_s)->property("isEnabled"),
                                  true, appearLimitMs);
        QVERIFY(HomeWorld::urlOpener().opened.isEmpty());

        // This request gets no answer until the test releases it, which leaves time to close the
        // dialog while it runs.
        page.world.backend.injectFault("GET", shopeePath, FakeFault::hanging().limitedTo(1));
        QVERIFY(page.tree.click(u"connectDialogConfirm"_s));
        QTRY_COMPARE_WITH_TIMEOUT(page.tree.item(u"connectDialogConfirm"_s)->property("isLoading"),
                                  true, appearLimitMs);
        QVERIFY(page.tree.click(u"connectDialogClose"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!page.tree.find(u"questionConnectDialog"_s), appearLimitMs);
        // The request must have reached the backend before the release, or there would be nothing
        // held to let go.
        QTRY_COMPARE_WITH_TIMEOUT(page.world.backend.heldRequestCount(), 1, appearLimitMs);
        page.world.backend.releaseHeldRequests();
        QVERIFY(page.handedOff(u"shopee"_s));
    }

    // The holder tells a connection's failure whether or not the dialog that asked still
    // watches it: the page below shows it either way.
    void failureTold_data() {
        QTest::addColumn<bool>("watched");
        QTest::newRow("watched") << true;
        QTest::newRow("dialog closed") << false;
    }
    void failureTold() {
        QFETCH(bool, watched);
        ConnectPage page;
        QVERIFY(page.open());
        page.refuseNextShopeeConnect();
        // Attached before the connection starts, so no effect can slip past it.
        QSignalSpy effects(page.channels, &ChannelCubit::effect);
        page.channels->onConnectShopee();
        // No dialog is open in this test; the call puts the cubit in the state of one that closed
        // during its request.
        if (!watched)
            page.channels->connectUnwatched();
        QTRY_VERIFY_WITH_TIMEOUT(page.channels->state().connectFailed(), appearLimitMs);
        QStringList told;
        for (const QList<QVariant>& sent : effects)
            told.append(sent.first().value<Effect>().message);
        // All effects sent are gathered and compared as a list, so a failure told twice fails just
        // like one never told.
        QCOMPARE(told, QStringList{u"Toko Shopee sudah terhubung"_s});
    }

    // The dialog's cross while its request runs: a later refusal still reaches the user, as a
    // toast of the page below.
    void closedDialogFailureShownBelow() {
        ConnectPage page;
        QVERIFY(page.open());
        page.world.backend.injectFault("GET", shopeePath, FakeFault::hanging().limitedTo(1));
        page.dispatch(64);
        WAIT_FOUND(page.dialog(u"questionConnectDialog"_s));
        QVERIFY(page.tree.click(u"connectDialogConfirm"_s));
        QTRY_COMPARE_WITH_TIMEOUT(page.tree.item(u"connectDialogConfirm"_s)->property("isLoading"),
                                  true, appearLimitMs);
        QVERIFY(page.tree.click(u"connectDialogClose"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!page.tree.find(u"questionConnectDialog"_s), appearLimitMs);
        QTRY_COMPARE_WITH_TIMEOUT(page.world.backend.heldRequestCount(), 1, appearLimitMs);
        // Nothing is on show before the refusal, so the toast awaited below can only come from it.
        QVERIFY(!CustomToast::instance().showing());

        page.world.backend.refuseHeldRequests(
            422, R"({"status":422,"message":"Toko Shopee sudah terhubung"})");
        QTRY_COMPARE_WITH_TIMEOUT(CustomToast::instance().message(),
                                  u"Toko Shopee sudah terhubung"_s, appearLimitMs);
        QCOMPARE(CustomToast::instance().kind(), int(CustomToast::Error));
        QVERIFY(HomeWorld::urlOpener().opened.isEmpty());
        page.shoot(u"closed_failure"_s);
    }

    // The Tokopedia form needs a name, a Shop ID and an integration type; a connection closes
    // it, says so and the page reads its stores again. A type listed twice shows once, named
    // as its later listing.
    void tokopediaForm_data() {
        // Each incomplete row lacks a single field, the type or the Shop ID, so it shows that this
        // one alone holds the form back.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shopId");
        QTest::addColumn<bool>("typeChosen");
        QTest::newRow("no type") << u"Tenun Ikat"_s << u"778899"_s << false;
        QTest::newRow("no Shop ID") << u"Tenun Ikat"_s << QString() << true;
        QTest::newRow("complete") << u"Tenun Ikat"_s << u"778899"_s << true;
    }
    void tokopediaForm() {
        QFETCH(QString, name);
        QFETCH(QString, shopId);
        QFETCH(bool, typeChosen);
        ConnectPage page;
        // Id 1 is listed first and last, id 2 between them. The dropdown should hold two entries:
        // id 1 in front under its later name, "Integrasi Resmi Tokopedia", then id 2.
        page.world.backend.world().integrations = QJsonArray{
            QJsonObject{{u"integration_name"_s, u"Integrasi Lama"_s}, {u"integration_id"_s, 1}},
            QJsonObject{{u"integration_name"_s, u"Mitra Integrasi Pelnari"_s},
                        {u"integration_id"_s, 2}},
            QJsonObject{{u"integration_name"_s, u"Integrasi Resmi Tokopedia"_s},
                        {u"integration_id"_s, 1}}};
        QVERIFY(page.open());
        // Opens the card's store list before the dialog, so the page has stores on show to read
        // again after the connection.
        QVERIFY(page.tree.click(u"channelItem0"_s));
        QTRY_VERIFY_WITH_TIMEOUT(page.tree.shown(u"channelStoreRow0"_s), appearLimitMs);
        page.dispatch(128);
        WAIT_FOUND(page.dialog(u"tokopediaConnectDialog"_s));
        QTRY_VERIFY_WITH_TIMEOUT(page.tree.shown(u"tokopediaIntegrationType"_s), appearLimitMs);
        // The integrations arrive by their own request, maybe after the dialog shows.
        QTRY_COMPARE_WITH_TIMEOUT(
            page.tree.item(u"tokopediaIntegrationType"_s)->property("items").toList().size(), 2,
            appearLimitMs);
        const QVariantList items =
            page.tree.item(u"tokopediaIntegrationType"_s)->property("items").toList();
        QCOMPARE(items.first().toMap().value(u"label"_s), u"Integrasi Resmi Tokopedia"_s);

        QVERIFY(page.tree.typeInto(u"tokopediaStoreName"_s, name));
        if (!shopId.isEmpty())
            QVERIFY(page.tree.typeInto(u"tokopediaShopId"_s, shopId));
        if (typeChosen) {
            QVERIFY(page.tree.clickAt(page.tree.item(u"tokopediaIntegrationType"_s)
                                          ->findChild<QQuickItem*>(u"dropdownField"_s)));
            // Entries count from 0, so this is the second one, id 2; the request's integrate_type
            // is checked against it.
            QTRY_VERIFY_WITH_TIMEOUT(page.tree.shown(u"dropdownEntry1"_s), appearLimitMs);
            QVERIFY(page.tree.click(u"dropdownEntry1"_s));
        }
        // Opening the page may already have asked for the stores, so the count is taken just
        // before the confirm and only a later request counts as a new read.
        const qsizetype listed = page.world.backend.requestsTo(u"channel/user/mp"_s).size();
        QVERIFY(page.tree.click(u"connectDialogConfirm"_s));
        if (shopId.isEmpty() || !typeChosen) {
            QTRY_COMPARE_WITH_TIMEOUT(CustomToast::instance().message(), u"Data tidak valid"_s,
                                      appearLimitMs);
            QVERIFY(page.dialog(u"tokopediaConnectDialog"_s));
            QVERIFY(page.world.backend.requestsTo(tokopediaPath).isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!page.tree.find(u"tokopediaConnectDialog"_s), appearLimitMs);
        QTRY_COMPARE_WITH_TIMEOUT(CustomToast::instance().message(), u"Toko telah tersambung"_s,
                                  appearLimitMs);
        const QJsonObject body =
            page.world.backend.requestsTo(tokopediaPath).last().bodyJson().object();
        QCOMPARE(body.value(u"shop_name"_s), name);
        QCOMPARE(body.value(u"shop_id"_s), shopId);
        // The form was given no shop type; the request carries this one regardless of what was
        // typed.
        QCOMPARE(body.value(u"shop_type"_s), u"power_merchant"_s);
        QCOMPARE(body.value(u"integrate_type"_s).toInteger(), 2);
        // Waited for, since the new read may come after the dialog has closed and the toast is up.
        QTRY_VERIFY_WITH_TIMEOUT(
            page.world.backend.requestsTo(u"channel/user/mp"_s).size() > listed, appearLimitMs);
    }
};

PELNARI_TEST(ConnectDialogsTest)
#include "test_connect_dialogs.moc"
