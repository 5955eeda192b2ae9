#include "support/captured_messages.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "vault_fixture.h"

#include <QSignalSpy>
#include <QTest>

// The secret store's backend address applied to the backend client and the environment,
// through the real client against the fake store.
class VaultRepositoryTest : public QObject {
    Q_OBJECT
private slots:
    // The next request goes to the new backend; one already under way keeps the old one.
    // Picture files need no session on either backend.
    void aNewAddressMovesTheNextRequests() {
        VaultFixture fx;
        FakeBackend next;
        QVERIFY(next.start() != 0);
        fx.recordNames(next.baseUrl().toString());

        fx.http.backend.injectFault(QStringLiteral("files/before.png"), FakeFault::hanging());
        QSignalSpy recorded(&fx.http.backend, &FakeBackend::requestRecorded);
        QCoro::Task<Outcome> underWay = outcomeOf(fx.http.client->get("files/before.png"));
        QVERIFY(recorded.wait(appearLimitMs));

        QCOMPARE(awaitTask(fx.useCase->invoke()), VaultActionData::none());
        QCOMPARE(fx.clientUrl(), next.baseUrl());
        QCOMPARE(fx.environment.appHostUrl(), next.baseUrl().toString());

        const Outcome after = run(fx.http.client->get("files/after.png"));
        QCOMPARE(next.requestsTo(QStringLiteral("files/after.png")).size(), 1);
        QVERIFY(fx.http.backend.requestsTo(QStringLiteral("files/after.png")).isEmpty());
        Q_UNUSED(after);

        fx.http.backend.releaseHeldRequests();
        const Outcome before = awaitTask(std::move(underWay));
        QCOMPARE(fx.http.backend.requestsTo(QStringLiteral("files/before.png")).size(), 1);
        QVERIFY(next.requestsTo(QStringLiteral("files/before.png")).isEmpty());
        Q_UNUSED(before);
    }

    // Compared with the client's address, not the environment's; the same address written
    // without its final "/" is the same address.
    void theSameAddressLeavesTheClientAndSetsTheEnvironment() {
        VaultFixture fx;
        fx.environment.setAppHostUrl(QStringLiteral("https://stale.example.com/"));
        QString withoutSlash = fx.backendUrl().toString();
        withoutSlash.chop(1);
        fx.recordNames(withoutSlash);

        awaitTask(fx.useCase->invoke());
        QCOMPARE(fx.clientUrl(), fx.backendUrl());
        QCOMPARE(fx.clientUrl().toString(), fx.backendUrl().toString());
        QCOMPARE(fx.environment.appHostUrl(), fx.backendUrl().toString());
    }

    void anUnusableAddressIsLoggedWithoutItsTextAndIgnored_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain http elsewhere") << "http://api.example.com/";
        QTest::newRow("not a URL") << "api.example.com";
        QTest::newRow("user name") << "https://admin:hunter2@api.example.com/";
        QTest::newRow("query") << "https://api.example.com/?token=abc";
    }
    void anUnusableAddressIsLoggedWithoutItsTextAndIgnored() {
        QFETCH(QString, address);
        VaultFixture fx;
        fx.recordNames(address);
        const QString hostBefore = fx.environment.appHostUrl();
        {
            CapturedMessages messages;
            awaitTask(fx.useCase->invoke());
            QVERIFY(messages.contains(QtWarningMsg, QStringLiteral("ignored the backend address")));
            QVERIFY(!messages.contains(address));
            QVERIFY(!messages.contains(QStringLiteral("hunter2")));
            QVERIFY(!messages.contains(fx.http.backend.secretStore().token));
        }
        QCOMPARE(fx.clientUrl(), fx.backendUrl());
        QCOMPARE(fx.environment.appHostUrl(), hostBefore);
    }

    void aRecordWithoutAnAddressChangesNothing_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no API_URL_CHAT") << QByteArray();
        QTest::newRow("empty body") << QByteArray("{}");
        QTest::newRow("no record data") << QByteArray(R"({"data": {"metadata": {"version": 3}}})");
        QTest::newRow("null address")
            << QByteArray(R"({"data": {"data": {"API_URL_CHAT": null}}})");
    }
    void aRecordWithoutAnAddressChangesNothing() {
        QFETCH(QByteArray, body);
        VaultFixture fx;
        fx.environment.setAppHostUrl(QStringLiteral("https://configured.example.com/"));
        if (body.isEmpty())
            fx.recordHoldsNoAddress();
        else
            fx.http.backend.injectFault(fx.recordPath(), FakeFault::withStatus(200, body));
        QCOMPARE(awaitTask(fx.useCase->invoke()), VaultActionData::none());
        QCOMPARE(fx.secretStoreReads(), 1);
        QCOMPARE(fx.clientUrl(), fx.backendUrl());
        QCOMPARE(fx.environment.appHostUrl(), QStringLiteral("https://configured.example.com/"));
    }

    void aRefusedReadChangesNothing() {
        VaultFixture fx;
        fx.recordNames(QStringLiteral("https://elsewhere.example.com/"));
        fx.http.backend.secretStore().token = QStringLiteral("rotated-token");
        try {
            awaitTask(fx.useCase->invoke());
            QFAIL("a refused read succeeded");
        } catch (const ServerException& error) {
            QCOMPARE(error.message(), std::optional(QStringLiteral("Failed get vault")));
            QCOMPARE(error.statusCode(), std::optional(403));
        }
        QCOMPARE(fx.clientUrl(), fx.backendUrl());
        QCOMPARE(fx.environment.appHostUrl(), fx.backendUrl().toString());
    }
};

PELNARI_TEST(VaultRepositoryTest)
#include "test_vault_repository.moc"
