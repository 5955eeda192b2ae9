#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/constants/secure_storage_keys.h"
#include "local_stores_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QTest>

class EnvironmentTest : public QObject {
    Q_OBJECT
private slots:
    void deploymentSettingsComeFromVariablesThenTheFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pelnari.ini"));
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("deployment/backend_url"),
                         QStringLiteral("https://file.example/"));
            ini.setValue(QStringLiteral("deployment/secret_store_host"),
                         QStringLiteral("vault.file.example"));
            ini.setValue(QStringLiteral("deployment/help_guide_url"),
                         QStringLiteral("https://guide.file.example/"));
        }
        QProcessEnvironment variables;
        variables.insert(QStringLiteral("PELNARI_BACKEND_URL"),
                         QStringLiteral("https://env.example/"));
        variables.insert(QStringLiteral("PELNARI_SECRET_STORE_TOKEN"), QStringLiteral("hvs.x"));
        variables.insert(QStringLiteral("PELNARI_CRASH_REPORT_DSN"), QString());

        const DeploymentSettings settings = DeploymentSettings::read(variables, file);
        QCOMPARE(settings.backendBaseUrl, QStringLiteral("https://env.example/"));
        QCOMPARE(settings.secretStoreHost, QStringLiteral("vault.file.example"));
        QCOMPARE(settings.secretStoreToken, QStringLiteral("hvs.x"));
        QCOMPARE(settings.helpGuideUrl, QStringLiteral("https://guide.file.example/"));
        QCOMPARE(settings.missing(),
                 (QStringList{QStringLiteral("PELNARI_CRASH_REPORT_DSN"),
                              QStringLiteral("PELNARI_CONNECTIVITY_PROBE_URL")}));
        QCOMPARE(
            DeploymentSettings::read({}, dir.filePath(QStringLiteral("none.ini"))).missing().size(),
            5);
    }

    // A stored choice of an earlier version is dropped; a stored custom host stays.
    void initialConfiguresProduction() {
        LocalStoresFixture stores;
        stores.secure.values.insert(SecureStorageKeys::environmentName, QStringLiteral("staging"));
        stores.secure.values.insert(SecureStorageKeys::hostUrl, QStringLiteral("https://own/"));
        DeploymentSettings settings;
        settings.backendBaseUrl = QStringLiteral("https://api.example/");
        settings.crashReportDsn = QStringLiteral("https://key@ingest.example/1");
        settings.secretStoreHost = QStringLiteral("vault.example");
        settings.secretStoreToken = QStringLiteral("hvs.token");

        Environment& environment = Environment::instance();
        awaitTask(environment.initial(*stores.local, settings));

        QVERIFY(!stores.secure.values.contains(SecureStorageKeys::environmentName));
        QCOMPARE(stores.secure.values.value(SecureStorageKeys::hostUrl),
                 QStringLiteral("https://own/"));
        QCOMPARE(environment.name(), QStringLiteral("production"));
        QCOMPARE(environment.appHostUrl(), settings.backendBaseUrl);
        QCOMPARE(environment.appTitle(), QStringLiteral("Pelnari Chat"));
        QCOMPARE(environment.sentryDsn(), settings.crashReportDsn);
        QCOMPARE(environment.urlVault(), settings.secretStoreHost);
        QCOMPARE(environment.pathVault(), QStringLiteral("v1/secret/data/production"));
        QCOMPARE(environment.tokenVault(), settings.secretStoreToken);
    }

    void initialEndsInProductionWithoutASecureStore() {
        LocalStoresFixture stores;
        stores.secure.available = false;
        awaitTask(Environment::instance().initial(*stores.local, DeploymentSettings{}));
        QCOMPARE(Environment::instance().name(), QStringLiteral("production"));
    }
};

PELNARI_TEST(EnvironmentTest)
#include "test_environment.moc"
