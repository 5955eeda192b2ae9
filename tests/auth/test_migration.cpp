#include "auth_world.h"
#include "core/constants/route_names.h"
#include "cubits/check_migration/check_migration_cubit.h"
#include "cubits/generate_user/generate_user_cubit.h"
#include "flow/migration_wait.h"
#include "flow/page_moves.h"
#include "login_tree.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QJsonObject>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray migrationAnswer(bool migrated) {
    return envelope(200, u"ok"_s, {{u"data"_s, QJsonObject{{u"is_migrated"_s, migrated}}}});
}

// The wait with its holders, on a clock the test moves.
struct MigrationRun {
    ManualClock clock;
    CheckMigrationCubit check;
    GenerateUserCubit generateUser;
    std::unique_ptr<MigrationWait> wait = std::make_unique<MigrationWait>(clock);

    MigrationRun() {
        wait->setCheckMigration(&check);
        wait->setGenerateUser(&generateUser);
        wait->start();
    }
};

} // namespace

// The migration wait: how often it asks, when it verifies, where it ends, and that it stops.
class MigrationTest : public QObject {
    Q_OBJECT
private slots:
    // "auth/check-migrated" is asked at most 11 times, 2 s after each answer; the user is
    // verified at the first "migrated" or after the last re-check, whatever it said, and the
    // verification decides the page (a failed one goes home too).
    void atMostElevenChecks_data() {
        QTest::addColumn<QByteArray>("notYet");
        QTest::addColumn<int>("notYetTimes");
        QTest::addColumn<bool>("newTenant");
        QTest::addColumn<int>("verifyStatus");
        QTest::addColumn<int>("checks");
        QTest::addColumn<QString>("route");
        QTest::newRow("migrated at once")
            << QByteArray() << 0 << false << 200 << 1 << route_names::homePage();
        QTest::newRow("migrated on the third")
            << migrationAnswer(false) << 2 << true << 200 << 3 << route_names::onboardingPage();
        QTest::newRow("true on the eleventh")
            << migrationAnswer(false) << 10 << false << 200 << 11 << route_names::homePage();
        QTest::newRow("never migrated")
            << migrationAnswer(false) << -1 << true << 200 << 11 << route_names::onboardingPage();
        QTest::newRow("no flag counts as not yet")
            << envelope(200, u"ok"_s, {{u"data"_s, QJsonObject()}}) << -1 << false << 200 << 11
            << route_names::homePage();
        QTest::newRow("backend down throughout") << envelope(500, u"Server error"_s) << -1 << false
                                                 << 500 << 11 << route_names::homePage();
    }
    void atMostElevenChecks() {
        QFETCH(QByteArray, notYet);
        QFETCH(int, notYetTimes);
        QFETCH(bool, newTenant);
        QFETCH(int, verifyStatus);
        QFETCH(int, checks);
        QFETCH(QString, route);
        AuthWorld world;
        world.signIn();
        if (!notYet.isEmpty()) {
            const int status = notYet.contains("\"status\":500") ? 500 : 200;
            FakeFault fault = FakeFault::withStatus(status, notYet);
            if (notYetTimes > 0)
                fault.limitedTo(notYetTimes);
            world.backend.injectFault("GET", u"auth/check-migrated"_s, fault);
        }
        QJsonObject user = AuthWorld::seedUser().toJson();
        user.insert(u"is_new_tenant"_s, newTenant);
        world.backend.injectFault(
            "GET", u"auth/verify"_s,
            FakeFault::withStatus(verifyStatus, verifyStatus == 200
                                                    ? envelope(200, u"ok"_s, {{u"data"_s, user}})
                                                    : envelope(verifyStatus, u"down"_s)));

        MigrationRun run;
        for (int asked = 1; asked <= checks; ++asked) {
            QTRY_COMPARE(world.requestCount(u"auth/check-migrated"_s), asked);
            if (asked < checks) {
                // Nothing is asked before the 2 s are over.
                QTRY_VERIFY(!run.clock.pendingDelays().empty());
                run.clock.advance(std::chrono::milliseconds(1999));
                QCOMPARE(run.clock.pendingDelays(),
                         std::vector<Clock::Duration>{std::chrono::milliseconds(1)});
                QCOMPARE(world.requestCount(u"auth/check-migrated"_s), asked);
                run.clock.advance(std::chrono::milliseconds(1));
            }
        }
        QTRY_COMPARE(world.replacedRoutes(), QStringList{route});
        QCOMPARE(world.requestCount(u"auth/verify"_s), 1);
        // Re-checks come only from the clock: with none waiting, none comes.
        QVERIFY(run.clock.pendingDelays().empty());
        run.clock.advance(std::chrono::seconds(30));
        QVERIFY(run.check.state().kind != int(CheckMigrationState::loading_));
        QCOMPARE(world.requestCount(u"auth/check-migrated"_s), checks);
        QVERIFY(world.toastTexts().isEmpty());
    }

    // A 401 has already gone to sign-in through the session renewal: no re-check, no
    // verification, no page of its own.
    void unauthorizedDoesNothing() {
        AuthWorld world;
        world.signIn();
        world.backend.injectFault("GET", u"auth/check-migrated"_s,
                                  FakeFault::withStatus(401, envelope(401, u"Unauthorized"_s)));
        MigrationRun run;
        QTRY_COMPARE(run.check.state().kind, int(CheckMigrationState::failed));
        QCOMPARE(run.check.state().statusCode, std::optional<int>(401));
        QVERIFY(run.clock.pendingDelays().empty());
        run.clock.advance(std::chrono::seconds(30));
        // The verification would have started at once, on the failed check.
        QCOMPARE(run.generateUser.state().kind, int(GenerateUserState::init));
        QCOMPARE(world.requestCount(u"auth/verify"_s), 0);
        QVERIFY(!world.replacedRoutes().contains(route_names::homePage()));
    }

    // The re-check waiting when the page goes away never runs.
    void stopsWithItsPage() {
        AuthWorld world;
        world.signIn();
        world.backend.injectFault("GET", u"auth/check-migrated"_s,
                                  FakeFault::withStatus(200, migrationAnswer(false)));
        MigrationRun run;
        QTRY_VERIFY(!run.clock.pendingDelays().empty());
        run.wait.reset();
        QVERIFY(run.clock.pendingDelays().empty());
        run.clock.advance(std::chrono::seconds(30));
        QVERIFY(run.check.state().kind != int(CheckMigrationState::loading_));
        QCOMPARE(run.generateUser.state().kind, int(GenerateUserState::init));
        QCOMPARE(world.requestCount(u"auth/check-migrated"_s), 1);
        QCOMPARE(world.requestCount(u"auth/verify"_s), 0);
    }

    // The page itself: it checks at once and leaves for the home frame; a screenshot of the
    // wait while the answer is held back.
    void migrationPageOffscreen() {
        AuthWorld world;
        world.signIn();
        world.backend.injectFault("GET", u"auth/check-migrated"_s, FakeFault::hanging());
        PageTree tree = PageTree::load(route_names::migrationPage());
        QVERIFY(tree.window());
        QTRY_VERIFY(tree.shown("migrationRing"));
        QTRY_COMPARE(world.backend.heldRequestCount(), 1);
        tree.screenshots(u"auth_migration"_s);
        world.backend.clearFaults();
        world.backend.releaseHeldRequests();
        QTRY_COMPARE(world.replacedRoutes(), QStringList{route_names::homePage()});
    }
};

PELNARI_TEST(MigrationTest)
#include "test_migration.moc"
