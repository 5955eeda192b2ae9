#include "core/configs/qml/app_theme.h"
#include "core/constants/route_names.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/features_flag/features_flag_cubit.h"
#include "cubits/menu_user/menu_user_cubit.h"
#include "cubits/notification/notification_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "inbox/buyer_list_driver.h"
#include "injection/service_locator.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 frameBuyer = HomeWorld::seededBuyer;

qsizetype indexOfRequest(const FakeBackend& backend, const QString& path) {
    const QList<RecordedRequest>& all = backend.requests();
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i].path.endsWith(path))
            return i;
    return -1;
}

void pressBack(QQuickWindow* window) {
    QTest::keyClick(window, Qt::Key_Back);
}

} // namespace

// The signed-in frame loaded by its route against the fake backend: start-up, the stream,
// notifications, sign-out, back, the phone frame, the badge, the welcome dialog and the
// feature page.
class HomeFrameTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        CustomToast::instance().dismiss();
        Toast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // The frame starts in order (flags before the stream) and the badge asks for its total;
    // the phone frame and the desktop frame again run their start-up, yet one stream stays.
    void startUpOrderAndOneStream() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        QVERIFY(tree.window());
        QVERIFY(tree.shown("homeScreen"));
        QTRY_COMPARE(world.backend.eventStreams().openCount(), 1);
        QTRY_VERIFY(indexOfRequest(world.backend, u"chat/metrics/unread-count"_s) >= 0);
        const qsizetype flags = indexOfRequest(world.backend, u"features/tenant"_s);
        const qsizetype stream = indexOfRequest(world.backend, u"chat/session/list/stream"_s);
        QVERIFY(flags >= 0 && stream > flags);

        tree.resize(420);
        QTRY_VERIFY(tree.shown("homeMobileScreen"));
        QVERIFY(!tree.find("homeScreen"));
        tree.resize(1280);
        QTRY_VERIFY(tree.shown("homeScreen"));
        QTRY_COMPARE(world.backend.requestsTo(u"features/tenant"_s).size(), 3);
        QCOMPARE(world.backend.eventStreams().openCount(), 1);
        QCOMPARE(world.streamRequests(), 1);
    }

    // A buyer's message raises a notification; activating it from the feature page brings the
    // inbox back; a payload that does not parse leaves the frame where it was.
    void activatedNotificationReturnsToInbox() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        QTRY_COMPARE(world.backend.eventStreams().openCount(), 1);
        auto* menu = tree.find<MenuUserCubit>("menuUserHolder");
        auto* notifications = tree.find<NotificationCubit>("notificationHolder");
        QVERIFY(menu && notifications);
        QVERIFY(tree.click("railFeatures"));
        QCOMPARE(menu->state().menu, int(MenuUserEnum::features));
        QTRY_COMPARE(tree.item("homeBodyPages")->property("currentIndex").toInt(), 1);

        world.pushBuyerMessage(frameBuyer, u"Halo kak, stok masih ada?"_s);
        QTRY_COMPARE(HomeWorld::notifier().shown.size(), 1);
        HomeWorld::notifier().click(u"{\"buyerId\":90002"_s);
        QCOMPARE(menu->state().menu, int(MenuUserEnum::features));

        HomeWorld::notifier().click(HomeWorld::notifier().shown.first().launchPayload);
        QVERIFY(notifications->state().selected());
        QCOMPARE(notifications->state().buyerId, frameBuyer);
        QCOMPARE(menu->state().menu, int(MenuUserEnum::chat));
        QTRY_COMPARE(tree.item("homeBodyPages")->property("currentIndex").toInt(), 0);
    }

    // Sign-out from the desktop avatar menu and from the phone drawer ends on the sign-in
    // page, with no session left.
    void signOutReturnsToSignIn_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArrayList>("clicks");
        QTest::addColumn<QByteArray>("popup");
        QTest::newRow("desktop menu")
            << 1280 << QByteArrayList{"avatarMenuButton", "avatarMenuLogout"} << "avatarMenu"_ba;
        QTest::newRow("phone drawer")
            << 420 << QByteArrayList{"homeAppBarMenu", "drawerLogout"} << "mobileDrawer"_ba;
    }
    void signOutReturnsToSignIn() {
        QFETCH(int, width);
        QFETCH(QByteArrayList, clicks);
        QFETCH(QByteArray, popup);
        HomeWorld world;
        world.backend.injectFault("POST", u"auth/logout"_s, FakeFault::withStatus(500));
        HomeTree tree = HomeTree::load(width);
        QTRY_COMPARE(world.backend.eventStreams().openCount(), 1);
        QTRY_VERIFY(tree.shown(clicks[0].constData()));
        QVERIFY(tree.click(clicks[0].constData()));
        // Clicked once it has fully opened, not while it slides in.
        QTRY_VERIFY(tree.find(popup.constData())->property("opened").toBool());
        tree.screenshot(u"home_signout_%1.png"_s.arg(width));
        QVERIFY(tree.click(clicks[1].constData()));
        QTRY_COMPARE(world.http.signInPages->size(), 1);
        QCOMPARE(world.http.signInPages->first().first().toString(), route_names::loginPage());
        QVERIFY(!awaitTask(world.local().getToken()));
    }

    // A renewal the service made but a gateway answered for (its refresh token is spent, so
    // the next try is refused), or one the service refused, ends the session: the sign-in page
    // follows, and the inbox whose reload waited on it says so in our words, never with the
    // server's "Unauthorized": its rows listed again, the toast of the failed reload tells it.
    void endedSessionIsToldInOurWords_data() {
        QTest::addColumn<FakeFault>("renewal");
        const auto page = [](int status) {
            return FakeFault::handledThenAnswered(
                       status, "<html><body>Service Unavailable</body></html>", "text/html")
                .limitedTo(1);
        };
        QTest::newRow("renewed behind a gateway's 502 page") << page(502);
        QTest::newRow("renewed behind a gateway's 503 page") << page(503);
        QTest::newRow("refused") << FakeFault::withStatus(
            401, R"({"status":401,"message":"Unauthorized"})");
    }
    void endedSessionIsToldInOurWords() {
        QFETCH(FakeFault, renewal);
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        auto* buyers = tree.find<BuyersCubit>("buyersHolder");
        QVERIFY(buyers);
        QTRY_VERIFY(buyers->state().fetchStatus == DataStatusEnum::loaded &&
                    !buyers->state().buyers.isEmpty());
        world.backend.accounts().expireAllTokens();
        world.backend.injectFault("POST", u"auth/refresh-token"_s, renewal);
        QSignalSpy told(tree.find<BuyerListDriver>("buyerListDriver"), &BuyerListDriver::effect);
        buyers->refresh();
        QTRY_COMPARE(world.http.signInPages->size(), 1);
        QCOMPARE(world.http.signInPages->first().first().toString(), route_names::loginPage());
        QVERIFY(!awaitTask(world.local().getToken()));
        QTRY_COMPARE(told.size(), 1);
        QCOMPARE(told.first().first().value<Effect>(),
                 Effect::toastError(qtTrId("error_session_ended")));
        QCOMPARE(buyers->state().messageErrorText(), qtTrId("error_session_ended"));
        QVERIFY(!buyers->state().buyers.isEmpty());
    }

    // Sign-out from the feature page makes no module page for the gone user: the page shown
    // stays, and whatever the frame asks after the sign-out's own request carries the
    // session, so no error greets the sign-in page.
    void signOutFromFeaturePageMakesNoPage() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        QTRY_COMPARE(world.backend.eventStreams().openCount(), 1);
        QVERIFY(tree.click("railFeatures"));
        QTRY_VERIFY(tree.shown("agentListScreen"));
        QTRY_VERIFY(tree.shown("agentRow0"));
        QVERIFY(tree.click("avatarMenuButton"));
        QTRY_VERIFY(tree.find("avatarMenu")->property("opened").toBool());
        QVERIFY(tree.click("avatarMenuLogout"));
        QTRY_COMPARE(world.http.signInPages->size(), 1);

        QVERIFY(!tree.find("quickReplyScreen"));
        QVERIFY(tree.find("agentGroupPage"));
        const qsizetype signedOut = indexOfRequest(world.backend, u"auth/logout"_s);
        QVERIFY(signedOut >= 0);
        // Pictures are fetched without a session anyway.
        const QList<RecordedRequest>& all = world.backend.requests();
        for (qsizetype i = signedOut + 1; i < all.size(); ++i)
            QVERIFY2(all[i].path.startsWith(u"files/"_s) || all[i].header("Authorization"),
                     qPrintable(all[i].path));
        QVERIFY(!CustomToast::instance().showing());
    }

    // On phones one back shows the hint; a second one within a second exits.
    void secondBackExitsOnPhones() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(420);
        QTRY_VERIFY(tree.shown("homeMobileScreen"));
        QSignalSpy quit(tree.engine.get(), &QQmlEngine::quit);
        tree.item("homeMobileScreen")->forceActiveFocus();
        pressBack(tree.window());
        QCOMPARE(Toast::instance().message(), u"Tekan sekali lagi untuk keluar"_s);
        QCOMPARE(quit.size(), 0);
        pressBack(tree.window());
        QCOMPARE(quit.size(), 1);
    }

    // The rail's badge shows the backend's total, "99+" from a hundred on.
    void badgeShowsTheTotal() {
        HomeWorld world;
        QJsonObject* row = world.backend.world().conversations.find(frameBuyer);
        QVERIFY(row);
        row->insert(u"unread_message_count"_s, 250);
        HomeTree tree = HomeTree::load(1280);
        QTRY_VERIFY(tree.shown("unreadBadge"));
        QCOMPARE(tree.text("unreadBadgeText"), u"99+"_s);
    }

    // A new tenant is greeted after the first frame; "OK" tells the backend and closes it.
    void newTenantIsWelcomed() {
        UserEntity user = HomeWorld::seedUser();
        user.isNewTenant = true;
        HomeWorld world(user);
        HomeTree tree = HomeTree::load(1280);
        QTRY_VERIFY(tree.shown("welcomeTitle"));
        tree.screenshot(u"home_welcome.png"_s);
        QVERIFY(tree.click("welcomeOk"));
        QTRY_COMPARE(world.backend.requestsTo(u"user/finish_onboarding"_s).size(), 1);
        QTRY_VERIFY(!tree.shown("welcomeTitle"));
    }

    // An agent's feature page lists quick replies only and shows that module; an empty list
    // says that no feature is available; failed flags offer a reload.
    void featurePageFollowsTheFlags() {
        UserEntity agent = HomeWorld::seedUser();
        agent.roleId = 4;
        HomeWorld world(agent);
        HomeTree tree = HomeTree::load(1280);
        auto* flags = tree.find<FeaturesFlagCubit>("featuresFlagHolder");
        QVERIFY(flags);
        QTRY_VERIFY(flags->state().hasData());
        QVERIFY(tree.click("railFeatures"));
        QTRY_VERIFY(tree.shown("menuFeatureItem0"));
        QVERIFY(!tree.find("menuFeatureItem1"));
        QTRY_VERIFY(tree.shown("quickReplyScreen"));

        world.backend.world().features.insert(u"active_features"_s, QJsonArray());
        flags->getFeaturesFlag();
        QTRY_VERIFY(tree.shown("menuFeatureUnavailable"));

        world.backend.injectFault("GET", u"features/tenant"_s,
                                  FakeFault::withStatus(500, R"({"message":"Fitur gagal"})"));
        flags->getFeaturesFlag();
        QTRY_VERIFY(tree.shown("menuFeatureFailed"));
        QCOMPARE(tree.text("menuFeatureFailedMessage"), u"Fitur gagal"_s);
        world.backend.clearFaults();
        world.backend.world().features.insert(u"active_features"_s,
                                              QJsonArray{u"channel"_s, u"quick-reply"_s});
        QVERIFY(tree.click("menuFeatureReload"));
        QTRY_VERIFY(tree.shown("menuFeatureItem0"));
    }

    // The header's profile: three group chips and "+2" for five groups; the default avatar
    // without a picture. Its settings entry opens the settings area, whose "Kembali" returns
    // to the inbox.
    void headerProfileCard() {
        UserEntity user = HomeWorld::seedUser();
        QList<GroupEntity> groups;
        for (const char* name : {"Grup A", "Grup B", "Grup C", "Grup D", "Grup E"}) {
            GroupEntity group;
            group.groupName = QString::fromLatin1(name);
            groups.append(group);
        }
        user.groups = groups;
        user.picture = QString();
        HomeWorld world(user);
        HomeTree tree = HomeTree::load(1280);
        QTRY_VERIFY(tree.shown("avatarMenuButton"));
        QVERIFY(tree.click("avatarMenuButton"));
        QTRY_VERIFY(tree.shown("profileCardName"));
        QCOMPARE(tree.text("profileCardName"), u"Dewi Lestari"_s);
        QVERIFY(tree.shown("profileGroupChip2"));
        QCOMPARE(tree.text("profileGroupMoreText"), u"+2"_s);
        QVERIFY(
            tree.find("userAvatarImage")->property("source").toString().endsWith(u"img_avt.svg"_s));
        QVERIFY(tree.text("avatarMenuVersion").startsWith(u"Versi "_s));
        tree.screenshot(u"home_user_menu.png"_s);

        QVERIFY(tree.click("avatarMenuSettings"));
        QTRY_VERIFY(tree.shown("settingsArea"));
        QVERIFY(!tree.shown("homeScreenBody"));
        QTRY_VERIFY(tree.shown("settingsReturn"));
        QVERIFY(tree.click("settingsReturn"));
        QTRY_VERIFY(tree.shown("homeScreenBody"));
        QCOMPARE(tree.item("homeBodyPages")->property("currentIndex").toInt(), 0);
    }

    // A change of width from each area of the wide frame to the phone frame and back logs
    // no QML fault (a binding loop fails the test) and shows the wide frame's area again; the
    // feature page starts again at its first module.
    void widthChangesFromEachArea_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("shownAgain");
        QTest::newRow("inbox") << -1 << u"chatScreen"_s << u"chatScreen"_s;
        QTest::newRow("agents and groups") << 0 << u"agentListScreen"_s << u"agentListScreen"_s;
        QTest::newRow("channels") << 1 << u"channelScreen"_s << u"agentListScreen"_s;
        QTest::newRow("quick replies") << 2 << u"quickReplyScreen"_s << u"agentListScreen"_s;
        QTest::newRow("auto replies") << 3 << u"autoReplyScreen"_s << u"agentListScreen"_s;
        QTest::newRow("assistants") << 4 << u"chatAssistantScreen"_s << u"agentListScreen"_s;
    }
    void widthChangesFromEachArea() {
        QFETCH(int, entry);
        QFETCH(QString, shown);
        QFETCH(QString, shownAgain);
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        QTRY_VERIFY(di().get<AccountHelper>().user());
        if (entry >= 0)
            QVERIFY(tree.openModule(entry, -1, shown));
        QTRY_VERIFY(tree.shown(shown));

        auto* flags = tree.find<FeaturesFlagCubit>("featuresFlagHolder");
        QTRY_VERIFY(flags->state().hasData());
        tree.resize(420);
        QTRY_VERIFY(tree.shown("homeMobileScreen"));
        // The phone frame's start-up has read the flags again.
        QTRY_COMPARE(world.backend.requestsTo(u"features/tenant"_s).size(), 2);
        QTRY_VERIFY(flags->state().hasData());
        tree.resize(1280);
        QTRY_VERIFY(tree.shown("homeScreen"));
        QTRY_VERIFY(tree.shown(shownAgain));
    }

    // Screenshots of both frames, light and dark.
    void screenshots_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("name");
        QTest::newRow("desktop light") << 1280 << false << u"home_desktop.png"_s;
        QTest::newRow("desktop dark") << 1280 << true << u"home_desktop_dark.png"_s;
        QTest::newRow("phone light") << 400 << false << u"home_phone.png"_s;
        QTest::newRow("phone dark") << 400 << true << u"home_phone_dark.png"_s;
    }
    void screenshots() {
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(QString, name);
        HomeWorld world;
        HomeTree tree = HomeTree::load(width, width < 600 ? 800 : 720);
        AppTheme::instance().setDark(dark);
        QTRY_VERIFY(tree.shown("unreadBadge"));
        tree.screenshot(name);
        if (width >= 600) {
            QVERIFY(tree.click("railFeatures"));
            QTRY_VERIFY(tree.shown("menuFeatureItem0"));
            tree.screenshot(QString(name).replace(u"home_"_s, u"home_features_"_s));
        } else {
            QVERIFY(tree.click("bottomNavManagement"));
            QTRY_VERIFY(tree.shown("menuMainTile0"));
            tree.screenshot(QString(name).replace(u"home_"_s, u"home_sheet_"_s));
        }
    }
};

PELNARI_TEST(HomeFrameTest)
#include "test_home_frame.moc"
