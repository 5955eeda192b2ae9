#include "support/test_registry.h"
#include "vault/vault_update_cubit.h"
#include "vault_fixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Refresh {
    VaultFixture fx;
    ManualTimer* timer = new ManualTimer;
    VaultUpdateCubit cubit{*fx.useCase, std::unique_ptr<RepeatingTimer>(timer)};

    VaultUpdateStatus status() const { return cubit.state().status; }
};

} // namespace

// The minute-by-minute refresh, ticked by hand.
class VaultUpdateCubitTest : public QObject {
    Q_OBJECT
private slots:
    void everyTickReadsTheStoreAndAppliesIt() {
        Refresh refresh;
        FakeBackend next;
        QVERIFY(next.start() != 0);
        refresh.fx.recordNames(next.baseUrl().toString());

        refresh.cubit.listenVaultUpdate();
        QCOMPARE(refresh.timer->interval(), std::chrono::milliseconds(60'000));
        // The read at start is start-up's; the first of the refresh is a minute later.
        QCOMPARE(refresh.status(), VaultUpdateStatus::init);
        QCOMPARE(refresh.fx.secretStoreReads(), 0);

        refresh.timer->tick();
        QCOMPARE(refresh.status(), VaultUpdateStatus::loading);
        QTRY_COMPARE(refresh.status(), VaultUpdateStatus::success);
        QCOMPARE(refresh.cubit.state().result, VaultActionData::none());
        QCOMPARE(refresh.fx.clientUrl(), next.baseUrl());

        refresh.timer->tick();
        QTRY_COMPARE(refresh.fx.secretStoreReads(), 2);
        QTRY_COMPARE(refresh.status(), VaultUpdateStatus::success);
    }

    void aFailedReadIsAStateAndTheNextTickTriesAgain() {
        Refresh refresh;
        refresh.fx.http.backend.injectFault(refresh.fx.recordPath(),
                                            FakeFault::withStatus(403, "{}").limitedTo(1));
        refresh.cubit.listenVaultUpdate();
        refresh.timer->tick();
        QTRY_COMPARE(refresh.status(), VaultUpdateStatus::failed);
        QCOMPARE(refresh.cubit.state().message, QStringLiteral("Failed get vault"));

        refresh.timer->tick();
        QTRY_COMPARE(refresh.status(), VaultUpdateStatus::success);
    }

    // A tick while a read is under way sends nothing: the older answer cannot land after a
    // newer one.
    void aTickIsSkippedWhileAReadRuns() {
        Refresh refresh;
        refresh.fx.http.backend.injectFault(refresh.fx.recordPath(), FakeFault::hanging());
        refresh.cubit.listenVaultUpdate();

        refresh.timer->tick();
        QTRY_COMPARE(refresh.fx.http.backend.heldRequestCount(), 1);
        QVERIFY(refresh.cubit.isReading());
        refresh.timer->tick();
        refresh.timer->tick();
        // A request sent after the ticks has arrived, so theirs would have too.
        run(refresh.fx.http.client->get("files/later.png"));
        QCOMPARE(refresh.fx.http.backend.requestsTo(QStringLiteral("files/later.png")).size(), 1);
        QCOMPARE(refresh.fx.secretStoreReads(), 1);

        refresh.fx.http.backend.clearFaults();
        refresh.fx.http.backend.releaseHeldRequests();
        QTRY_COMPARE(refresh.status(), VaultUpdateStatus::success);
        QVERIFY(!refresh.cubit.isReading());

        refresh.timer->tick();
        QTRY_COMPARE(refresh.fx.secretStoreReads(), 2);
        QTRY_COMPARE(refresh.status(), VaultUpdateStatus::success);
    }

    void aClosedRefreshStopsTicking() {
        Refresh refresh;
        refresh.cubit.listenVaultUpdate();
        QVERIFY(refresh.timer->isActive());
        refresh.cubit.close();
        refresh.timer->tick();
        QVERIFY(!refresh.timer->isActive());
        refresh.cubit.getVaultData();
        QCOMPARE(refresh.status(), VaultUpdateStatus::init);
        QCOMPARE(refresh.fx.secretStoreReads(), 0);
    }
};

PELNARI_TEST(VaultUpdateCubitTest)
#include "test_vault_update_cubit.moc"
