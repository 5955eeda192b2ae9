#include "core/services/connectivity/connection_service.h"
#include "core/services/connectivity/connectivity_checker.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

// The probe's answers, scripted; a held answer lets a test overlap two checks.
struct ScriptedProbe {
    bool up = true;
    int probes = 0;

    ConnectivityChecker::Probe probe() {
        return [this]() -> QCoro::Task<bool> {
            ++probes;
            co_return up;
        };
    }
};

// Statuses announced once per change, re-checked every 10 s while watched; the loss toast.
class ConnectivityTest : public QObject {
    Q_OBJECT
private slots:
    void announcesChangesOnly() {
        ManualClock clock;
        ScriptedProbe probe;
        ConnectivityChecker checker(probe.probe(), clock);
        QSignalSpy statuses(&checker, &ConnectivityChecker::statusChanged);
        QCOMPARE(probe.probes, 0);
        checker.addWatcher();
        QCOMPARE(statuses.size(), 1); // the first check, at once
        QCOMPARE(statuses.last().first().toBool(), true);
        clock.advance(30s);
        QCOMPARE(probe.probes, 4);
        QCOMPARE(statuses.size(), 1);
        probe.up = false;
        clock.advance(10s);
        checker.checkNow(); // a network change between the periodic checks
        QCOMPARE(statuses.size(), 2);
        QCOMPARE(checker.status(), false);
        probe.up = true;
        checker.checkNow();
        QCOMPARE(statuses.size(), 3);
        QCOMPARE(statuses.last().first().toBool(), true);
    }

    void noChecksWithoutWatchers() {
        ManualClock clock;
        ScriptedProbe probe;
        ConnectivityChecker checker(probe.probe(), clock);
        checker.checkNow();
        checker.addWatcher();
        checker.addWatcher();
        checker.removeWatcher();
        clock.advance(10s);
        QCOMPARE(probe.probes, 2);
        checker.removeWatcher();
        clock.advance(1min);
        checker.checkNow();
        QCOMPARE(probe.probes, 2);
    }

    // Starting offline shows nothing; each later loss shows one toast; a return shows none.
    void lossToast_data() {
        QTest::addColumn<QList<bool>>("statuses");
        QTest::addColumn<int>("toasts");
        QTest::newRow("start offline") << QList<bool>{false} << 0;
        QTest::newRow("start online, lose it") << QList<bool>{true, false} << 1;
        QTest::newRow("lose, return, lose") << QList<bool>{true, false, true, false} << 2;
        QTest::newRow("start offline, return, lose") << QList<bool>{false, true, false} << 1;
        QTest::newRow("repeats are no changes") << QList<bool>{true, true, false, false} << 1;
    }
    void lossToast() {
        QFETCH(QList<bool>, statuses);
        QFETCH(int, toasts);
        ManualClock clock;
        ScriptedProbe probe;
        probe.up = statuses.first();
        ConnectivityChecker checker(probe.probe(), clock);
        int shown = 0;
        ConnectionService service(checker);
        connect(&service, &ConnectionService::internetLost, this, [&] { ++shown; });
        service.listening();
        for (bool up : statuses.mid(1)) {
            probe.up = up;
            clock.advance(10s);
        }
        QCOMPARE(shown, toasts);
    }

    // A second listening() starts over: its first status shows nothing either.
    void listeningAgainStartsOver() {
        ManualClock clock;
        ScriptedProbe probe;
        ConnectivityChecker checker(probe.probe(), clock);
        int shown = 0;
        ConnectionService service(checker);
        connect(&service, &ConnectionService::internetLost, this, [&] { ++shown; });
        service.listening();
        service.listening();
        probe.up = false;
        clock.advance(10s);
        QCOMPARE(shown, 1);
        // Another watcher (the event stream) keeps the checker's status: the next loss is a
        // change, not a first status.
        checker.addWatcher();
        service.stopListening();
        probe.up = true;
        clock.advance(10s);
        service.listening();
        probe.up = false;
        clock.advance(10s);
        QCOMPARE(shown, 2);
    }
};

PELNARI_TEST(ConnectivityTest)
#include "test_connectivity.moc"
