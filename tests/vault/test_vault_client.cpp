#include "core/configs/deployment_settings.h"
#include "core/exceptions/json_format_error.h"
#include "core/exceptions/json_type_error.h"
#include "core/services/http/transport_error.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "vault_fixture.h"

#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The client's ServerException for one read, or a test failure note.
std::optional<ServerException> refusalOf(VaultApiService& vault) {
    try {
        awaitTask(vault.getVaultData());
    } catch (const ServerException& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

// The secret-store client against the fake store: what it sends, what it makes of replies.
class VaultClientTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheRecordWithTheStoreTokenOnly() {
        VaultFixture fx;
        fx.http.signIn();
        const QJsonObject body = awaitTask(fx.vault->getVaultData());
        QCOMPARE(body.value(QStringLiteral("data"))
                     .toObject()
                     .value(QStringLiteral("data"))
                     .toObject()
                     .value(QStringLiteral("API_URL_CHAT"))
                     .toString(),
                 fx.backendUrl().toString());

        const QList<RecordedRequest> requests = fx.http.backend.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QByteArray("GET"));
        QCOMPARE(requests.first().path, fx.recordPath());
        QCOMPARE(requests.first().query, QByteArray());
        QCOMPARE(requests.first().header("X-Vault-Token"),
                 std::optional(fx.http.backend.secretStore().token.toUtf8()));
        // Not the backend client: no session goes to the secret store.
        QVERIFY(!requests.first().header("Authorization"));
    }

    void refusedReadsCarryTheHttpStatus_data() {
        QTest::addColumn<bool>("wrongToken");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("store refuses the token")
            << true << 0 << QByteArray() << QByteArray() << "Failed get vault";
        QTest::newRow("403 without message") << false << 403 << QByteArray("application/json")
                                             << QByteArray("{}") << "Failed get vault";
        QTest::newRow("403 with null message")
            << false << 403 << QByteArray("application/json") << QByteArray(R"({"message": null})")
            << "Failed get vault";
        QTest::newRow("500 with message") << false << 500 << QByteArray("application/json")
                                          << QByteArray(R"({"message": "sealed"})") << "sealed";
        // A gateway's page in front of the store: still a refused read with its status.
        QTest::newRow("502 page") << false << 502 << QByteArray("text/html")
                                  << QByteArray("<html>Bad gateway</html>") << "Failed get vault";
        QTest::newRow("403 list") << false << 403 << QByteArray("application/json")
                                  << QByteArray("[1]") << "Failed get vault";
    }
    void refusedReadsCarryTheHttpStatus() {
        QFETCH(bool, wrongToken);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        VaultFixture fx;
        if (wrongToken)
            fx.http.backend.secretStore().token = QStringLiteral("another-token");
        else
            fx.http.backend.injectFault(fx.recordPath(),
                                        FakeFault::withStatus(status, body, contentType));
        const std::optional<ServerException> error = refusalOf(*fx.vault);
        QVERIFY(error);
        QCOMPARE(error->message(), std::optional(message));
        QCOMPARE(error->statusCode(), std::optional(wrongToken ? 403 : status));
    }

    void answersThatAreNoRecordAreFormatFaults() {
        VaultFixture fx;
        fx.http.backend.injectFault(fx.recordPath(),
                                    FakeFault::withStatus(200, "not json", "text/plain"));
        QVERIFY_THROWS_EXCEPTION(JsonFormatError, awaitTask(fx.vault->getVaultData()));
        fx.http.backend.injectFault(fx.recordPath(), FakeFault::withStatus(200, "[]"));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, awaitTask(fx.vault->getVaultData()));
    }

    void aStoreThatHangsEndsInATimeOut() {
        VaultFixture fx(std::chrono::milliseconds(100));
        fx.http.backend.injectFault(fx.recordPath(), FakeFault::hanging());
        try {
            awaitTask(fx.vault->getVaultData());
            QFAIL("a read of a hanging store ended without an error");
        } catch (const TransportError& error) {
            QVERIFY(error.kind() == TransportErrorKind::receiveTimeout ||
                    error.kind() == TransportErrorKind::connectionTimeout);
        }
    }

    void hostSettingDecidesTheAddress_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopbackHttp");
        QTest::addColumn<QString>("url");
        const QString path = QStringLiteral("/v1/secret/data/production");
        QTest::newRow("https by default")
            << "vault.example.com" << false << "https://vault.example.com" + path;
        QTest::newRow("port") << "vault.example.com:8200" << false
                              << "https://vault.example.com:8200" + path;
        QTest::newRow("loopback stays https without the switch")
            << "127.0.0.1:8200" << false << "https://127.0.0.1:8200" + path;
        QTest::newRow("loopback over http with the switch")
            << "127.0.0.1:8200" << true << "http://127.0.0.1:8200" + path;
        QTest::newRow("localhost with the switch")
            << "localhost:8200" << true << "http://localhost:8200" + path;
        QTest::newRow("other hosts stay https with the switch")
            << "vault.example.com" << true << "https://vault.example.com" + path;
        QTest::newRow("look-alike stays https")
            << "127.0.0.1.example.com" << true << "https://127.0.0.1.example.com" + path;
        QTest::newRow("unset") << "" << true << "";
        QTest::newRow("a path is no host") << "vault.example.com/other" << true << "";
        QTest::newRow("a user name is no host") << "me@vault.example.com" << true << "";
    }
    void hostSettingDecidesTheAddress() {
        QFETCH(QString, host);
        QFETCH(bool, loopbackHttp);
        QFETCH(QString, url);
        Environment environment;
        configureEnvironment(environment, QStringLiteral("https://api.example.com/"), host,
                             QStringLiteral("token"));
        VaultClientOptions options;
        options.loopbackHttp = loopbackHttp;
        const VaultApiServiceImpl vault(environment, options);
        const std::optional<QUrl> recordUrl = vault.recordUrl();
        QCOMPARE(recordUrl ? recordUrl->toString() : QString(), url);
    }

    // An optional switch: never reported missing, off unless set to 1 or true.
    void loopbackSwitchIsADeploymentSetting_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("fileValue");
        QTest::addColumn<bool>("on");
        QTest::newRow("unset") << ""
                               << "" << false;
        QTest::newRow("variable 1") << "1"
                                    << "" << true;
        QTest::newRow("variable true") << "TRUE"
                                       << "" << true;
        QTest::newRow("variable 0 wins over the file") << "0"
                                                       << "1" << false;
        QTest::newRow("file") << ""
                              << "true" << true;
        QTest::newRow("other text") << "yes please"
                                    << "" << false;
    }
    void loopbackSwitchIsADeploymentSetting() {
        QFETCH(QString, variable);
        QFETCH(QString, fileValue);
        QFETCH(bool, on);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pelnari.ini"));
        if (!fileValue.isEmpty()) {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("deployment/secret_store_loopback_http"), fileValue);
        }
        QProcessEnvironment variables;
        if (!variable.isEmpty())
            variables.insert(QStringLiteral("PELNARI_SECRET_STORE_LOOPBACK_HTTP"), variable);
        const DeploymentSettings settings = DeploymentSettings::read(variables, file);
        QCOMPARE(settings.secretStoreLoopbackHttp, on);
        QVERIFY(!settings.missing().join(u' ').contains(QStringLiteral("LOOPBACK")));
    }

    void withoutAUsableHostNothingIsSent() {
        VaultFixture fx;
        configureEnvironment(fx.environment, fx.backendUrl().toString(), QString(),
                             QStringLiteral("token"));
        const std::optional<ServerException> error = refusalOf(*fx.vault);
        QVERIFY(error);
        QVERIFY(!error->statusCode());
        QVERIFY(fx.http.backend.requests().isEmpty());
    }
};

PELNARI_TEST(VaultClientTest)
#include "test_vault_client.moc"
