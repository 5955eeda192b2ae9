/*
 * Runs the connectivity probe against a fake HTTP backend and compares the boolean it yields with
 * what each kind of answer should mean. A data row either leaves the route alone or injects one
 * fault before the probe is called, and awaitTask drives the coroutine to its result. One more
 * case gives the probe an empty URL and sets up no backend at all.
 */
#include "core/services/connectivity/http_connectivity_probe.h"
#include "core/services/http/network_access.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(std::optional<FakeFault>)

// The probe over HTTP: reachable only on a 200.
class HttpProbeTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<std::optional<FakeFault>>("fault");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("200") << std::optional<FakeFault>() << true;
        // A success code other than 200 is still unreachable, so accepting the whole 2xx range
        // would fail this row.
        QTest::newRow("204") << std::optional<FakeFault>(FakeFault::withStatus(204)) << false;
        QTest::newRow("503") << std::optional<FakeFault>(FakeFault::withStatus(503, "{}")) << false;
        QTest::newRow("dropped") << std::optional<FakeFault>(FakeFault::dropped()) << false;
    }
    void answers() {
        QFETCH(std::optional<FakeFault>, fault);
        QFETCH(bool, reachable);
        HttpFixture fx;
        // A public route that answers 200.
        if (fault)
            fx.backend.injectFault(u"fake/stream/status"_s, *fault);
        HttpConnectivityProbe probe(sharedNetworkAccessManager(),
                                    fx.backend.baseUrl().resolved(QUrl(u"fake/stream/status"_s)));
        QCOMPARE(awaitTask(probe()), reachable);
    }

    void noAddressCountsAsReachable() {
        HttpConnectivityProbe probe(sharedNetworkAccessManager(), QUrl());
        QVERIFY(awaitTask(probe()));
    }
};

PELNARI_TEST(HttpProbeTest)
#include "test_http_probe.moc"
