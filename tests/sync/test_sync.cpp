/*
 * Checks four sync cubits: the sync of one conversation, the list of conversations being
 * synchronised, the sync of all stores and the monitor of the server's sync status. The cubits
 * that send requests take their use cases from an InboxActionFixture, whose fake backend answers
 * them. A test scripts the next answer for a path first, then runs the cubit and compares its
 * state and often the number of requests. The monitor's 60-second wait runs on a ManualClock, so a
 * test moves time forward itself.
 */
#include "cubits/monitor_sync/monitor_sync_cubit.h"
#include "cubits/monitor_sync_buyer/monitor_sync_buyer_cubit.h"
#include "cubits/sync_buyer/sync_buyer_cubit.h"
#include "cubits/sync_global/sync_global_cubit.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/usecases/chat/monitor_sync_chat_global_use_case.h"
#include "feature/domain/usecases/chat/sync_chat_by_buyer_use_case.h"
#include "feature/domain/usecases/chat/sync_chat_global_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString statusPath = QStringLiteral("chat/sync/conversation/status");

// Takes the expected count from the world's own rows, so the monitor test holds no number that
// breaks when the seeded conversations change. Each comparison adds 0 or 1; a row without a
// sentiment reads as an empty string and adds 0.
qint64 negativeCount(const FakeWorld& world) {
    qint64 count = 0;
    for (const QJsonObject& row : world.conversations.rows())
        count += row.value(QStringLiteral("sentiment")).toString() == QLatin1String("negative");
    return count;
}

} // namespace

// The class has no fields, so one test hands nothing to the next through it. Slots ending in _data
// are run by QtTest to supply the rows of the slot with the same name.
class SyncTest : public QObject {
    Q_OBJECT

private slots:
    void syncOneConversation_data() {
        QTest::addColumn<bool>("withStoreAndName");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<bool>("inventedId");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("message");

        // A variant holding nullptr is not equal to a default QVariant, because their types
        // differ. The rows without a message therefore require messageValue to give nullptr
        // itself.
        const QVariant none = QVariant::fromValue(nullptr);
        QTest::newRow("synchronised")
            << true << ActionReply::served << false << int(SyncBuyerState::success) << none;
        // Missing values do not stop the sync: the state then names the buyer with store -1 and an
        // empty name.
        QTest::newRow("no store, no name")
            << false << ActionReply::served << false << int(SyncBuyerState::success) << none;
        QTest::newRow("server text") << true << ActionReply::refusedWithText << false
                                     << int(SyncBuyerState::failed) << QVariant(serverRefusalText);
        QTest::newRow("server without text")
            << true << ActionReply::refusedNoText << false << int(SyncBuyerState::failed) << none;
        QTest::newRow("unreadable")
            << true << ActionReply::unreadable << false << int(SyncBuyerState::failed) << none;
        // The scripted answer is "served", yet the outcome is a failure: the cubit refuses the id
        // itself and no request reaches the backend.
        QTest::newRow("invented id")
            << true << ActionReply::served << true << int(SyncBuyerState::failed) << none;
    }

    void syncOneConversation() {
        QFETCH(bool, withStoreAndName);
        QFETCH(ActionReply, reply);
        QFETCH(bool, inventedId);
        QFETCH(int, kind);
        QFETCH(QVariant, message);

        InboxActionFixture fixture;
        // The answer must be scripted before the cubit starts. The pattern keeps {buyerId} open,
        // so it does not depend on which conversation the fixture hands out.
        fixture.answerNext("POST", QStringLiteral("chat/{buyerId}/sync"), reply);
        ConversationEntity conversation = ConversationEntity::fromJson(fixture.conversation());
        if (!withStoreAndName) {
            conversation.storeId.reset();
            conversation.buyerName.reset();
        }
        if (inventedId)
            conversation.buyerId = -1;
        // Built after the changes above, so it carries -1 as the buyer for the invented id. The
        // optionals are read only when withStoreAndName is set, since they were reset otherwise.
        const SyncBuyerEntity expected{conversation.buyerId,
                                       withStoreAndName ? *conversation.storeId : -1,
                                       withStoreAndName ? *conversation.buyerName : QString()};
        SyncBuyerCubit cubit(fixture.get<SyncChatByBuyerUseCase>());

        awaitTask(cubit.syncByBuyer(conversation));

        QCOMPARE(cubit.state().kind, kind);
        QCOMPARE(cubit.state().buyer, expected);
        QCOMPARE(cubit.state().messageValue(), message);
        // The count separates a refusal by the server, which costs one request, from a refusal by
        // the cubit, which costs none. The state's kind is "failed" in both cases.
        QCOMPARE(fixture.requestsTo(QStringLiteral("chat/%1/sync").arg(conversation.buyerId)),
                 inventedId ? 0 : 1);
    }

    void conversationsBeingSynchronised() {
        MonitorSyncBuyerCubit monitor;
        QSignalSpy published(&monitor, &CubitBase::stateChanged);
        monitor.add(4);
        monitor.add(9);
        monitor.add(4);
        // Three calls but two states: adding 4 a second time changes nothing and publishes
        // nothing. The list keeps the order of adding.
        QCOMPARE(published.size(), 2);
        QCOMPARE(monitor.state().buyerIds, (QList<qint64>{4, 9}));
        // Removing an id that is not there is still seen.
        monitor.remove(77);
        // The third signal comes from removing 77, although the list is still 4 and 9. Removing is
        // thus not symmetrical with adding, where a repeat stays silent.
        QCOMPARE(published.size(), 3);
        monitor.remove(4);
        QCOMPARE(monitor.state().buyerIds, QList<qint64>{9});
    }

    void syncAllStores_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("message");

        const int ok = SyncGlobalState::success;
        const int failed = SyncGlobalState::failed;
        QTest::newRow("en") << "en" << ActionReply::served << ok << QVariant("Success");
        QTest::newRow("id") << "id" << ActionReply::served << ok << QVariant("Sukses");
        // An empty language stands for having no screen to translate with; the cubit then falls
        // back to the plain words "success" and "failed".
        QTest::newRow("no screen") << "" << ActionReply::served << ok << QVariant("success");
        QTest::newRow("server text")
            << "en" << ActionReply::refusedWithText << failed << QVariant(serverRefusalText);
        // A refusal without text leaves the message null, while an unreadable answer gets a
        // fallback text in the screen's language. The two failures must not be merged.
        QTest::newRow("server without text")
            << "en" << ActionReply::refusedNoText << failed << QVariant::fromValue(nullptr);
        QTest::newRow("unreadable, en")
            << "en" << ActionReply::unreadable << failed << QVariant("Sync all store failed");
        QTest::newRow("unreadable, id") << "id" << ActionReply::unreadable << failed
                                        << QVariant("Sinkronisasi semua Toko gagal");
        QTest::newRow("unreadable, no screen")
            << "" << ActionReply::unreadable << failed << QVariant("failed");
    }

    void syncAllStores() {
        QFETCH(QString, language);
        QFETCH(ActionReply, reply);
        QFETCH(int, kind);
        QFETCH(QVariant, message);

        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        fixture.answerNext("POST", QStringLiteral("chat/sync/conversation"), reply);
        SyncGlobalCubit cubit(fixture.get<SyncChatGlobalUseCase>());
        // Collects the kind at each signal, connected before the sync starts. Reading the state
        // after the await would show the outcome alone and miss "loading".
        QList<int> kinds;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { kinds.append(cubit.state().kind); });

        awaitTask(cubit.syncChatGlobal());

        QCOMPARE(kinds, (QList<int>{SyncGlobalState::loading, kind}));
        QCOMPARE(cubit.state().messageValue(), message);
    }

    void newerSyncDropsTheOlderOutcome_data() {
        QTest::addColumn<bool>("allStores");
        QTest::newRow("one conversation") << false;
        QTest::newRow("all stores") << true;
    }

    // A sync started again while the first is under way: only the newer outcome shows,
    // whenever the older answer arrives.
    void newerSyncDropsTheOlderOutcome() {
        QFETCH(bool, allStores);
        InboxActionFixture fixture;
        const ConversationEntity conversation =
            ConversationEntity::fromJson(fixture.conversation());
        SyncBuyerCubit one(fixture.get<SyncChatByBuyerUseCase>());
        SyncGlobalCubit all(fixture.get<SyncChatGlobalUseCase>());
        // Both cubits exist, but the row decides which one runs. The sync is handed over as a
        // function, not as a task, so that the helper can start it again while the first request
        // is still open.
        const qsizetype published =
            allStores
                ? fixture.statesFromReplacedRequest(all, "POST",
                                                    QStringLiteral("chat/sync/conversation"),
                                                    [&] { return all.syncChatGlobal(); })
                : fixture.statesFromReplacedRequest(one, "POST",
                                                    QStringLiteral("chat/{buyerId}/sync"),
                                                    [&] { return one.syncByBuyer(conversation); });
        // Any state counted here would be the older answer overwriting the newer outcome.
        QCOMPARE(published, 0);
    }

    // Checks store the server's answer; a start by the user marks it running and keeps the
    // count; a failed check is "not running"; an answer asked before the user's start is
    // dropped.
    void monitorRules() {
        InboxActionFixture fixture;
        fixture.cacheSeedUser();
        FakeWorld& world = fixture.backend().world();
        // Read once before the first check; the later comparisons expect this same number even
        // where no fresh count came from the server.
        const qint64 negative = negativeCount(world);
        ManualClock clock;
        MonitorSyncCubit monitor(fixture.get<MonitorSyncChatGlobalUseCase>(),
                                 fixture.get<AccountHelper>(), clock);
        QList<int> kinds;
        connect(&monitor, &CubitBase::stateChanged, this,
                [&] { kinds.append(monitor.state().kind); });

        awaitTask(monitor.listeningSyncGlobal());
        QCOMPARE(kinds, (QList<int>{MonitorSyncState::updating, MonitorSyncState::updated}));
        QCOMPARE(monitor.syncGlobal(), (SyncGlobalEntity{false, negative}));

        monitor.updateSync();
        QCOMPARE(monitor.syncGlobal(), (SyncGlobalEntity{true, negative}));

        // The refused check brings no count, so the monitor has to keep the old one while it turns
        // "running" back to false.
        fixture.answerNext("GET", statusPath, ActionReply::refusedWithText);
        awaitTask(monitor.listeningSyncGlobal());
        QCOMPARE(monitor.syncGlobal(), (SyncGlobalEntity{false, negative}));

        // With one poll left the server reports a running sync for the next check. That uses the
        // poll up, so the reads further down get "not running".
        world.globalSyncPollsLeft = 1;
        awaitTask(monitor.listeningSyncGlobal());
        QCOMPARE(monitor.syncGlobal(), (SyncGlobalEntity{true, negative}));

        // The server still says "not running" for a check sent before the user started one.
        fixture.backend().injectFault("GET", statusPath, FakeFault::hanging());
        monitor.check();
        // The request has to be at the backend before updateSync is called. Otherwise the check
        // would not be the older of the two, and the rule would go untested.
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);
        QCOMPARE(monitor.state().kind, int(MonitorSyncState::updating));
        monitor.updateSync();
        // Faults are cleared before the release, or the status read below would hang as well.
        fixture.backend().clearFaults();
        fixture.backend().releaseHeldRequests();
        // A later status read on the side: the held answer reaches the client before it.
        const SyncGlobalEntity later =
            awaitTask(fixture.get<MonitorSyncChatGlobalUseCase>().invoke());
        // This read goes through the use case and leaves the monitor alone. It confirms that the
        // server's own answer is "not running", the opposite of what the monitor must still show.
        QCOMPARE(later.status, false);
        // The kind has left "updating" although the check's answer was dropped: the user's start
        // settled the state.
        QCOMPARE(monitor.state(), (MonitorSyncState{MonitorSyncState::updated, {true, negative}}));
    }

    // While watched, the status is asked again 60 s after each answer, only with a user signed
    // in.
    void monitorWatching() {
        InboxActionFixture fixture;
        fixture.cacheSeedUser();
        ManualClock clock;
        MonitorSyncCubit monitor(fixture.get<MonitorSyncChatGlobalUseCase>(),
                                 fixture.get<AccountHelper>(), clock);
        // Counts the status requests since the fixture was made, so the expected numbers below are
        // running totals.
        const auto asked = [&] { return fixture.requestsTo(statusPath); };

        monitor.startWatching();
        // The first check goes out without any clock movement. Its answer must be in before the
        // clock moves, because the 60 s are counted from the answer.
        QTRY_COMPARE(monitor.state().kind, int(MonitorSyncState::updated));
        QCOMPARE(asked(), 1);
        // At 59 s there is still one request; the 60th second brings the second one.
        clock.advance(std::chrono::seconds(59));
        QCOMPARE(asked(), 1);
        clock.advance(std::chrono::seconds(1));
        QTRY_COMPARE(asked(), 2);
        QTRY_COMPARE(monitor.state().kind, int(MonitorSyncState::updated));

        fixture.get<AccountHelper>().reset();
        clock.advance(std::chrono::seconds(60));
        // A check would have shown "updating" at once; without a user the wait starts again.
        QCOMPARE(monitor.state().kind, int(MonitorSyncState::updated));
        // Exactly one wait of 60 s is pending: the watcher skipped the check but kept its rhythm,
        // so it resumes by itself once a user is back.
        QCOMPARE(clock.pendingDelays(), std::vector<Clock::Duration>{std::chrono::seconds(60)});
        QCOMPARE(asked(), 2);
        fixture.cacheSeedUser();
        clock.advance(std::chrono::seconds(60));
        QTRY_COMPARE(asked(), 3);
        QTRY_COMPARE(monitor.state().kind, int(MonitorSyncState::updated));

        monitor.stopWatching();
        // Stopping has to cancel the pending wait itself. Ten more intervals then pass with the
        // total still at 3.
        QVERIFY(clock.pendingDelays().empty());
        clock.advance(std::chrono::seconds(600));
        QCOMPARE(monitor.state().kind, int(MonitorSyncState::updated));
        QCOMPARE(asked(), 3);
    }
};

// Puts a factory into the registry that the shared main runs through. The .moc file is included
// below because the Q_OBJECT class is defined in a .cpp file.
PELNARI_TEST(SyncTest)
#include "test_sync.moc"
