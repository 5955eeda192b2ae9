#include "injection/service_locator.h"
#include "main/steps/secret_store_step.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "vault_fixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A locator whose secret-store client and repository are the fixture's, so the step finds
// them registered and adds the use case over them.
std::unique_ptr<ServiceLocator> locatorOver(VaultFixture& fx) {
    auto locator = std::make_unique<ServiceLocator>();
    locator->registerLazySingleton<VaultRepository>([&fx] {
        return std::make_unique<VaultRepositoryImpl>(*fx.remote, fx.api, fx.environment);
    });
    locator->registerLazySingleton<VaultApiService>([&fx] {
        VaultClientOptions options;
        options.loopbackHttp = true;
        return std::make_unique<VaultApiServiceImpl>(fx.environment, options);
    });
    return locator;
}

} // namespace

// Start-up's secret-store read: applied before start-up goes on, never in its way.
class SecretStoreStepTest : public QObject {
    Q_OBJECT
private slots:
    void theNamedAddressIsInForceWhenTheStepEnds() {
        VaultFixture fx;
        FakeBackend next;
        QVERIFY(next.start() != 0);
        fx.recordNames(next.baseUrl().toString());
        const auto locator = locatorOver(fx);

        awaitTask(fetchSecretStoreAtStart(*locator));
        QCOMPARE(fx.clientUrl(), next.baseUrl());
        QCOMPARE(fx.environment.appHostUrl(), next.baseUrl().toString());
    }

    // The step stops waiting after its limit; the answer that comes later still applies.
    void aHangingStoreDoesNotHoldStartUp() {
        VaultFixture fx;
        FakeBackend next;
        QVERIFY(next.start() != 0);
        fx.recordNames(next.baseUrl().toString());
        fx.http.backend.injectFault(fx.recordPath(), FakeFault::hanging());
        const auto locator = locatorOver(fx);

        QSignalSpy recorded(&fx.http.backend, &FakeBackend::requestRecorded);
        awaitTask(fetchSecretStoreAtStart(*locator, std::chrono::milliseconds(50)));
        QCOMPARE(fx.clientUrl(), fx.backendUrl());

        QTRY_COMPARE(fx.http.backend.heldRequestCount(), 1);
        fx.http.backend.clearFaults();
        fx.http.backend.releaseHeldRequests();
        QTRY_COMPARE(fx.clientUrl(), next.baseUrl());
    }

    // No secret-store host: the step asks nothing and start-up goes on at once.
    void anUnconfiguredStoreIsNotAsked() {
        VaultFixture fx;
        configureEnvironment(fx.environment, fx.backendUrl().toString(), QString(), QString());
        const auto locator = locatorOver(fx);
        awaitTask(fetchSecretStoreAtStart(*locator));
        QCOMPARE(fx.secretStoreReads(), 0);
        QCOMPARE(fx.clientUrl(), fx.backendUrl());
    }

    void failuresAreIgnored_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("store refuses") << "403";
        QTest::newRow("store unreachable") << "dropped";
        QTest::newRow("services missing") << "unregistered";
    }
    void failuresAreIgnored() {
        QFETCH(QString, failure);
        VaultFixture fx;
        fx.recordNames(QStringLiteral("https://elsewhere.example.com/"));
        if (failure == QLatin1String("403"))
            fx.http.backend.injectFault(fx.recordPath(), FakeFault::withStatus(403, "{}"));
        if (failure == QLatin1String("dropped"))
            fx.http.backend.injectFault(fx.recordPath(), FakeFault::dropped());
        // Without the backend services the use case cannot be made.
        const auto locator = failure == QLatin1String("unregistered")
                                 ? std::make_unique<ServiceLocator>()
                                 : locatorOver(fx);

        awaitTask(fetchSecretStoreAtStart(*locator));
        QCOMPARE(fx.clientUrl(), fx.backendUrl());
        QCOMPARE(fx.environment.appHostUrl(), fx.backendUrl().toString());
    }
};

PELNARI_TEST(SecretStoreStepTest)
#include "test_secret_store_step.moc"
