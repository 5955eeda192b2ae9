/*
 * Exercises the small state holders behind the home frame, mostly by calling a method and
 * comparing the state it publishes. Tests that need a server build a HomeWorld first, since the
 * use cases taken from di() reach its fake backend; faults are injected before the call that is to
 * meet them. Replies arrive through the event loop, so QTRY checks wait for a request or a final
 * status and plain checks then read the settled state. Timed tests move a ManualClock by hand
 * instead of waiting. A slot with a matching _data slot runs once per row.
 */
#include "core/utils/clock.h"
#include "cubits/features_flag/feature_menus.h"
#include "cubits/features_flag/features_flag_cubit.h"
#include "cubits/logout/logout_cubit.h"
#include "cubits/menu_feature/menu_feature_cubit.h"
#include "cubits/menu_user/menu_user_cubit.h"
#include "cubits/unread_count/unread_count_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/usecases/auth/end_local_session_use_case.h"
#include "feature/domain/usecases/auth/logout_user_use_case.h"
#include "feature/domain/usecases/chat/get_unread_count_use_case.h"
#include "feature/domain/usecases/chat/read_message_use_case.h"
#include "feature/domain/usecases/whitelist/get_features_flag_use_case.h"
#include "frame/back_press_gate.h"
#include "frame/unread_refresh.h"
#include "frame/version_label.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "support/manual_clock.h"
#include "support/optional_metatypes.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;
using Tablet = MenuTabletEnum;
using Mobile = MenuMobileEnum;

// Lets the two menu lists be column types: QTest keeps row values by metatype, and both addColumn
// and QFETCH need the type declared.
Q_DECLARE_METATYPE(QList<MenuTabletEnum>)
Q_DECLARE_METATYPE(QList<MenuMobileEnum>)

namespace {

// An undefined value takes the key out of the reply altogether, which is not the same as sending
// null or an empty list; another value replaces what was there.
void setActiveFeatures(FakeBackend& backend, const QJsonValue& keys) {
    if (keys.isUndefined())
        backend.world().features.remove(u"active_features"_s);
    else
        backend.world().features.insert(u"active_features"_s, keys);
}

} // namespace

// The frame's small holders: sign-out, the chosen area, the unread total, the feature flags.
class HomeHoldersTest : public QObject {
    Q_OBJECT
private slots:
    // Choosing the same area twice is two states: the frame reacts to each choice.
    void choosingAnAreaAgainPublishesAgain() {
        MenuUserCubit menu;
        QSignalSpy changes(&menu, &CubitBase::stateChanged);
        // Two equal choices must give two signals, so the holder may not drop a state because it
        // equals the one before.
        menu.selectMenu(MenuUserCubit::Settings);
        menu.selectMenu(MenuUserCubit::Settings);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(menu.state().menu, int(MenuUserEnum::settings));
        // 99 is no known area: nothing is published and the count stays at 2.
        menu.selectMenu(99);
        QCOMPARE(changes.size(), 2);
    }

    // Whatever the backend does, sign-out ends with no tokens and no user on this machine.
    void signOutAlwaysClearsTheSession_data() {
        QTest::addColumn<int>("fault"); // 0 none, 1 status 500, 2 dropped connection
        QTest::newRow("accepted") << 0;
        QTest::newRow("server error") << 1;
        QTest::newRow("unreachable") << 2;
    }
    void signOutAlwaysClearsTheSession() {
        QFETCH(int, fault);
        HomeWorld world;
        // The fault has to be in place before logout() sends its request. The "accepted" row
        // injects none and gets the backend's normal answer.
        if (fault == 1)
            world.backend.injectFault("POST", u"auth/logout"_s, FakeFault::withStatus(500));
        if (fault == 2)
            world.backend.injectFault("POST", u"auth/logout"_s, FakeFault::dropped());
        LogoutCubit logout(di().get<LogoutUserUseCase>(), di().get<EndLocalSessionUseCase>());
        logout.logout();
        // Read without waiting: the loading state is set inside logout() itself, before a reply
        // can be handled.
        QVERIFY(logout.state().loading());
        QTRY_VERIFY(logout.state().ended());
        // Clearing the machine must not replace telling the backend. The attempt is recorded even
        // in the row where the connection is dropped.
        QVERIFY(!world.backend.requestsTo(u"auth/logout"_s).isEmpty());
        // The store hands out an optional token, so an empty optional is what proves that it was
        // cleared; the user is held separately and is checked on its own.
        QVERIFY(!awaitTask(world.local().getToken()));
        QVERIFY(!di().get<AccountHelper>().user());
    }

    // A renewal answered after its session ended stores nothing and ends nothing: its tokens
    // neither come back into the signed-out store nor replace the next user's session, and
    // the request that waited on it fails without going out again.
    void renewalAnsweredAfterTheSessionEndedIsDropped_data() {
        QTest::addColumn<bool>("nextUser");
        QTest::addColumn<bool>("refused");
        QTest::newRow("signed out") << false << false;
        QTest::newRow("next user signed in") << true << false;
        QTest::newRow("refused after the next user signed in") << true << true;
    }
    void renewalAnsweredAfterTheSessionEndedIsDropped() {
        QFETCH(bool, nextUser);
        QFETCH(bool, refused);
        HomeWorld world;
        const QString renewalPath = u"auth/refresh-token"_s;
        const QString countPath = u"chat/metrics/unread-count"_s;
        // With the tokens expired, the count request below is turned down and the client asks for
        // a renewal, which the hanging fault then keeps open while the session ends.
        world.backend.accounts().expireAllTokens();
        world.backend.injectFault("POST", renewalPath, FakeFault::hanging());
        // Sign-out on a flaky network: the backend is never told, the session ends here.
        world.backend.injectFault("POST", u"auth/logout"_s, FakeFault::dropped());
        UnreadCountCubit unread(di().get<GetUnreadCountUseCase>(), di().get<ReadMessageUseCase>());
        unread.getUnreadCountMessage();
        // The renewal must have reached the backend before sign-out starts, otherwise no late
        // answer would exist to test.
        QTRY_COMPARE(world.backend.requestsTo(renewalPath).size(), 1);

        LogoutCubit logout(di().get<LogoutUserUseCase>(), di().get<EndLocalSessionUseCase>());
        logout.logout();
        QTRY_VERIFY(logout.state().ended());
        // The expected content of the store at the end. Both stay empty when nobody signs in
        // again, so one pair of comparisons serves all the rows.
        std::optional<QString> token;
        std::optional<QString> refreshToken;
        if (nextUser) {
            const auto next = world.backend.accounts().signIn(u"budi.santoso@toko-contoh.test"_s,
                                                              u"rahasia-demo-2"_s);
            QVERIFY(next);
            token = next->token;
            refreshToken = next->refreshToken;
            // The next user's tokens go straight into the store, and each write is awaited so that
            // both are there before the old renewal is answered.
            awaitTask(world.local().setToken(*token));
            awaitTask(world.local().setRefreshToken(*refreshToken));
        }
        // Used up by another renewal: the held one is refused.
        if (refused)
            QVERIFY(world.backend.accounts().refresh(*world.http.tokens.refreshToken));
        // The faults go first and the held renewal is let go second, so whatever the client sends
        // afterwards meets a backend that answers normally.
        world.backend.clearFaults();
        world.backend.releaseHeldRequestsTo(renewalPath);

        // The failure of the waiting count shows that the late answer has been dealt with. Reading
        // the store earlier could pass simply because nothing had happened yet.
        QTRY_COMPARE(unread.state().status, DataStatusEnum::failed);
        QCOMPARE(awaitTask(world.local().getToken()), token);
        QCOMPARE(awaitTask(world.local().getRefreshToken()), refreshToken);
        // The one count request is the original; a retry with the renewed or the next user's token
        // would make it two. No sign-in page may be asked for either, as that would throw out the
        // next user.
        QCOMPARE(world.backend.requestsTo(countPath).size(), 1);
        QCOMPARE(world.http.signInPages->size(), 0);
    }

    // The rows sit on both sides of each limit: 0 and 9 for visibility, 9 and 10 for the smaller
    // font, 99 and 100 for the capped text. So 99 is still written out, while 100 and 250 both
    // read "99+".
    void badgeTexts_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("none") << qint64(0) << false << u"0"_s << 10;
        QTest::newRow("one digit") << qint64(9) << true << u"9"_s << 10;
        QTest::newRow("two digits") << qint64(10) << true << u"10"_s << 7;
        QTest::newRow("last number") << qint64(99) << true << u"99"_s << 7;
        QTest::newRow("hundred") << qint64(100) << true << u"99+"_s << 7;
        QTest::newRow("more") << qint64(250) << true << u"99+"_s << 7;
    }
    void badgeTexts() {
        QFETCH(qint64, total);
        // The badge's look depends on the state alone, so the state is built directly, without a
        // cubit or a backend.
        UnreadCountState state{total, DataStatusEnum::loaded};
        QTEST(state.badgeVisible(), "visible");
        // A hidden badge has no text worth checking, so the "0" in the first row is not compared.
        // Its font size still is.
        if (state.badgeVisible())
            QTEST(state.badgeText(), "text");
        QTEST(state.badgeFontSize(), "fontSize");
    }

    // The seeded conversations' unread messages are the total; a failed count keeps the last
    // total, and a reply without a total counts as none.
    void unreadTotalFromTheBackend() {
        HomeWorld world;
        qint64 seeded = 0;
        for (const QJsonObject& row : world.backend.world().conversations.rows())
            seeded += row.value(u"unread_message_count"_s).toInteger();
        // With a seeded total of 0, a failure that reset the total would look the same as one that
        // kept it.
        QVERIFY(seeded > 0);
        UnreadCountCubit unread(di().get<GetUnreadCountUseCase>(), di().get<ReadMessageUseCase>());
        unread.getUnreadCountMessage();
        QTRY_COMPARE(unread.state().status, DataStatusEnum::loaded);
        QCOMPARE(unread.state().total, seeded);

        world.backend.injectFault("GET", u"chat/metrics/unread-count"_s,
                                  FakeFault::withStatus(500));
        // The second call fails with 500: the status turns to failed while the total stays at the
        // seeded sum, so the badge does not drop to nothing during an outage.
        unread.getUnreadCountMessage();
        QTRY_COMPARE(unread.state().status, DataStatusEnum::failed);
        QCOMPARE(unread.state().total, seeded);

        // A successful reply with an empty data object is different from a failure: the status
        // becomes loaded and the old total gives way to 0.
        world.backend.injectFault("GET", u"chat/metrics/unread-count"_s,
                                  FakeFault::withStatus(200, R"({"data":{}})"));
        unread.getUnreadCountMessage();
        QTRY_COMPARE(unread.state().status, DataStatusEnum::loaded);
        QCOMPARE(unread.state().total, 0);

        // Sets the total without a request. 41 differs from the 0 just loaded, so a later change
        // by readMessage() would show.
        unread.updateUnreadCount(41);
        QCOMPARE(unread.state().total, 41);
        const qint64 buyer =
            world.backend.world().conversations.rows().first().value(u"buyer_id"_s).toInteger();
        // Marking a conversation as read sends one request for that buyer and does not count down
        // on its own, hence 41 again once the request has arrived.
        unread.readMessage(buyer);
        QTRY_COMPARE(world.backend.requestsTo(u"chat/session/%1/read_message"_s.arg(buyer)).size(),
                     1);
        QCOMPARE(unread.state().total, 41);
    }

    // The badge asks at its start and every minute, and asks nothing once the user signed out.
    void badgeRefreshStopsAfterSignOut() {
        HomeWorld world;
        ManualClock clock;
        // The refresher watches this local account rather than the one in di(), so the test
        // decides when its user leaves.
        AccountHelper account;
        account.setUser(HomeWorld::seedUser());
        UnreadCountCubit unread(di().get<GetUnreadCountUseCase>(), di().get<ReadMessageUseCase>());
        UnreadRefresh refresh(account, clock);
        const QString path = u"chat/metrics/unread-count"_s;
        // The first request belongs to start() itself, as the clock has not moved yet. One
        // interval later the total is two.
        refresh.start(unread);
        QTRY_COMPARE(world.backend.requestsTo(path).size(), 1);
        clock.advance(UnreadRefresh::interval);
        QTRY_COMPARE(world.backend.requestsTo(path).size(), 2);
        // The second reply must be in before the user leaves. Only from a settled loaded state can
        // the check at the end notice a new request by its loading state.
        QTRY_COMPARE(unread.state().status, DataStatusEnum::loaded);
        account.reset();
        // Three intervals pass at once, and the request count must stay at 2.
        clock.advance(3 * UnreadRefresh::interval);
        // A request would have turned the state to loading at once.
        QCOMPARE(unread.state().status, DataStatusEnum::loaded);
        QCOMPARE(world.backend.requestsTo(path).size(), 2);
    }

    // The role-to-menu table: keys in the backend's order, agents get quick replies only.
    void menusFromKeysAndRole_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<std::optional<qint64>>("role");
        QTest::addColumn<QList<Tablet>>("tablet");
        QTest::addColumn<QList<Mobile>>("mobile");
        // Seven keys give five tablet entries and six phone entries. The tablet joins "agent" and
        // "group" into agentGroup, the phone keeps them apart, and "broadcast" has no entry on
        // either.
        const QStringList all{u"agent"_s,       u"group"_s,      u"channel"_s,
                              u"quick-reply"_s, u"auto-reply"_s, u"ai-chat-assistant"_s,
                              u"broadcast"_s};
        const QList<Tablet> allTablet{Tablet::agentGroup, Tablet::channel, Tablet::quickReply,
                                      Tablet::autoReply, Tablet::aiChatAssistant};
        const QList<Mobile> allMobile{Mobile::agent,     Mobile::group,
                                      Mobile::channel,   Mobile::quickReply,
                                      Mobile::autoReply, Mobile::aiChatAssistant};
        // Roles 1 to 3 get the full menus. The role is put into the row's name so that a failure
        // tells which one broke.
        for (qint64 role : {1, 2, 3})
            QTest::addRow("role %lld, every feature", role)
                << all << std::optional<qint64>(role) << allTablet << allMobile;
        QTest::newRow("no user") << all << std::optional<qint64>() << QList{Tablet::quickReply}
                                 << QList{Mobile::quickReply};
        QTest::newRow("agent") << all << std::optional<qint64>(4) << QList{Tablet::quickReply}
                               << QList{Mobile::quickReply};
        // A role outside the known ones gets the narrow menu, just as a missing user does, so a
        // new role number does not open the full menus by accident.
        QTest::newRow("unknown role") << all << std::optional<qint64>(7)
                                      << QList{Tablet::quickReply} << QList{Mobile::quickReply};
        // The role only narrows what the keys offer. Without a "quick-reply" key an agent gets two
        // empty lists, not a quick reply entry added for him.
        QTest::newRow("agent without quick replies")
            << QStringList{u"channel"_s, u"agent"_s} << std::optional<qint64>(4) << QList<Tablet>()
            << QList<Mobile>();
        // The joined tablet entry stands where the first of its two keys came: channel, group,
        // agent gives channel, agentGroup on the tablet and three entries in that order on the
        // phone.
        QTest::newRow("backend order")
            << QStringList{u"channel"_s, u"group"_s, u"agent"_s} << std::optional<qint64>(1)
            << QList{Tablet::channel, Tablet::agentGroup}
            << QList{Mobile::channel, Mobile::group, Mobile::agent};
        // "Channel" with a capital matches nothing, so two of the three channel keys count.
        // Repeats are kept, except that the tablet's agentGroup appears once: two "group" keys
        // give one tablet entry and two phone entries.
        QTest::newRow("repeated and unknown keys")
            << QStringList{u"channel"_s, u"Channel"_s, u"channel"_s, u"group"_s, u"group"_s}
            << std::optional<qint64>(2)
            << QList{Tablet::channel, Tablet::channel, Tablet::agentGroup}
            << QList{Mobile::channel, Mobile::channel, Mobile::group, Mobile::group};
    }
    void menusFromKeysAndRole() {
        QFETCH(QStringList, keys);
        QFETCH(std::optional<qint64>, role);
        const FeatureMenus menus = FeatureMenus::fromKeys(keys, role);
        QTEST(menus.tablet, "tablet");
        QTEST(menus.mobile, "mobile");
    }

    // The cubit over the backend: keys kept as sent, menus by the cached user's role, the AI
    // answer by the tenant's keys only; a failure gives its text and no AI.
    void flagsFromTheBackend() {
        UserEntity agent = HomeWorld::seedUser();
        // The role is set before the world is built from this user, since the cubit takes the role
        // from the cached user.
        agent.roleId = 4;
        HomeWorld world(agent);
        FeaturesFlagCubit flags(di().get<GetFeaturesFlagUseCase>(), di().get<AccountHelper>());
        QVERIFY(!flags.haveAiChatAssistant());
        flags.getFeaturesFlag();
        QVERIFY(flags.state().loading());
        QTRY_VERIFY(flags.state().hasData());
        // "broadcast" stays among the keys although it leads to no menu entry; the keys are not
        // filtered down to what the menus use.
        QVERIFY(flags.state().keys.contains(u"broadcast"_s));
        QCOMPARE(flags.state().tabletMenus, QList<int>{int(Tablet::quickReply)});
        QCOMPARE(flags.state().mobileMenus, QList<int>{int(Mobile::quickReply)});
        // True although this agent's menus hold quick replies only: the answer comes from the
        // keys, not from the menus.
        QVERIFY(flags.haveAiChatAssistant());

        // A reply without the list still counts as data, with no keys and therefore no menus, and
        // not as a failure.
        setActiveFeatures(world.backend, QJsonValue::Undefined);
        flags.getFeaturesFlag();
        QTRY_VERIFY(flags.state().hasData());
        QVERIFY(flags.state().keys.isEmpty());
        QVERIFY(flags.state().tabletMenus.isEmpty());

        world.backend.injectFault("GET", u"features/tenant"_s,
                                  FakeFault::withStatus(500, R"({"message":"Flags down"})"));
        // The message shown is the one in the error reply's body, and the AI answer falls back to
        // false.
        flags.getFeaturesFlag();
        QTRY_VERIFY(flags.state().failed());
        QCOMPARE(flags.state().message, u"Flags down"_s);
        QVERIFY(!flags.haveAiChatAssistant());
    }

    // Keys that arrive before the user give the agents' menus; the user's arrival, and a
    // change of role, bring the menus of his role; his leaving (sign-out) changes nothing.
    void menusFollowTheUser() {
        HomeWorld world(HomeWorld::seedUser());
        AccountHelper& account = di().get<AccountHelper>();
        // The user is removed before the cubit exists, so the keys are loaded with no role to go
        // by.
        account.setUser(std::nullopt);
        FeaturesFlagCubit flags(di().get<GetFeaturesFlagUseCase>(), account);
        flags.getFeaturesFlag();
        QTRY_VERIFY(flags.state().hasData());
        QCOMPARE(flags.state().tabletMenus, QList<int>{int(Tablet::quickReply)});
        UserEntity admin = HomeWorld::seedUser();
        admin.roleId = 1;
        // Checked right after the call: the menus are rebuilt from the keys already held, within
        // setUser(), with no new load and no wait.
        account.setUser(admin);
        QVERIFY(flags.state().tabletMenus.contains(int(Tablet::agentGroup)));
        admin.roleId = 4;
        account.setUser(admin);
        QCOMPARE(flags.state().tabletMenus, QList<int>{int(Tablet::quickReply)});
        // Back to the full menus first. From the agents' menus, a rebuild for a missing user would
        // give the same list and go unnoticed.
        admin.roleId = 1;
        account.setUser(admin);
        const FeaturesFlagState signedIn = flags.state();
        // Created only now, so that it counts what sign-out publishes and not the role changes
        // above.
        QSignalSpy published(&flags, &CubitBase::stateChanged);
        account.setUser(std::nullopt);
        QCOMPARE(published.size(), 0);
        QCOMPARE(flags.state(), signedIn);
    }

    // The feature page's choice: agents and groups at first; the same choice again is a new
    // publication.
    void featureChoiceStartsWithAgentsAndRepeats() {
        MenuFeatureCubit menu;
        QVERIFY(menu.state().changed());
        QCOMPARE(menu.state().entry, int(Tablet::agentGroup));
        QSignalSpy changes(&menu, &CubitBase::stateChanged);
        menu.selectMenu(int(Tablet::channel));
        menu.selectMenu(int(Tablet::channel));
        // Each choice publishes two states, so two choices make four signals, although both name
        // the same entry.
        QCOMPARE(changes.size(), 4);
        QCOMPARE(menu.state().entry, int(Tablet::channel));
        // 42 is no entry: the state ends up as not changed and the earlier choice, channel, is
        // kept.
        menu.selectMenu(42);
        QVERIFY(!menu.state().changed());
        QCOMPARE(menu.state().entry, int(Tablet::channel));
    }

    // Back: refused, then let through within one second inclusive; a refused one restarts it.
    void secondBackWithinASecondExits_data() {
        // The times count from the start of the row, not from the press before. In 0, 1001, 1500
        // the second press is 1 ms too late and is refused, but it starts a new second, so the
        // third, 499 ms later, exits.
        QTest::addColumn<QList<int>>("pressesAtMs");
        QTest::addColumn<QList<bool>>("exits");
        QTest::newRow("quick second") << QList{0, 400} << QList{false, true};
        QTest::newRow("exactly one second") << QList{0, 1000} << QList{false, true};
        QTest::newRow("too late, then quick") << QList{0, 1001, 1500} << QList{false, false, true};
        QTest::newRow("slow presses") << QList{0, 2000, 4000} << QList{false, false, false};
    }
    void secondBackWithinASecondExits() {
        QFETCH(QList<int>, pressesAtMs);
        QFETCH(QList<bool>, exits);
        ManualClock clock;
        BackPressGate gate(clock);
        int last = 0;
        for (int i = 0; i < pressesAtMs.size(); ++i) {
            // The clock takes steps, so each absolute time is turned into the gap since the last
            // press: 0, 1001, 1500 become 0, 1001 and 499. The times in a row must therefore not
            // go down.
            clock.advance(std::chrono::milliseconds(pressesAtMs[i] - last));
            last = pressesAtMs[i];
            QCOMPARE(gate.press(), exits[i]);
        }
    }

    // Production and its numbered flavour show the bare version; staging adds its name after a
    // dash, so testers can tell the builds apart.
    void versionLabel_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("label");
        QTest::newRow("production") << u"production"_s << u"Versi 1.4.0"_s;
        QTest::newRow("production flavour") << u"production-2"_s << u"Versi 1.4.0"_s;
        QTest::newRow("staging") << u"staging"_s << u"Versi 1.4.0 - staging"_s;
    }
    void versionLabel() {
        QFETCH(QString, environment);
        QTEST(VersionLabel::text(u"Versi"_s, u"1.4.0"_s, environment), "label");
    }
};

// The moc include after this line is needed because a Q_OBJECT class is defined in a source file;
// without it the class has no meta-object code to link.
PELNARI_TEST(HomeHoldersTest)
#include "test_home_holders.moc"
