/*
 * Builds a locator of its own with file-backed preferences and boxes in a temporary folder and
 * with secrets in memory, then points the remote services at a running fake backend. The token is
 * put into the local store, and a tags request sent through the locator's ApiService must arrive
 * with it. The session comes straight from the backend's accounts, not from a sign-in over HTTP.
 */
#include "core/services/local/preference_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/api_service.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "injection/local_store_registrations.h"
#include "injection/remote_registrations.h"
#include "injection/service_locator.h"
#include "support/http_fixture.h"
#include "support/in_memory_secure_storage.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The locator's ApiService sends through one client that carries the stored login session.
class RemoteRegistrationsTest : public QObject {
    Q_OBJECT
private slots:
    void apiServiceSendsWithTheStoredSession() {
        HttpFixture fx;
        const auto session = fx.backend.accounts().signIn(seedEmail(), seedPassword());
        // Declared before the locator, so the locator is destroyed first and the folder is removed
        // after it.
        QTemporaryDir folder;
        const QString path = folder.path();
        ServiceLocator locator;
        locator.registerLazySingleton<PreferenceStore>([path] {
            return std::make_unique<PreferenceStore>(std::make_unique<QSettings>(
                path + QStringLiteral("/prefs.ini"), QSettings::IniFormat));
        });
        locator.registerLazySingleton<SecureStorageService>(
            [] { return std::make_unique<InMemorySecureStorage>(); });
        locator.registerLazySingleton<HiveService>(
            [path] { return std::make_unique<HiveService>(path + QStringLiteral("/boxes")); });
        registerLocalStores(locator);
        // The base URL is handed over as a callable. The next call passes none, so if it replaced
        // this registration the request below would not reach the fixture.
        registerRemoteServices(locator, [url = fx.backend.baseUrl()] { return url; });
        // A second registration leaves the first in place.
        registerRemoteServices(locator);

        awaitTask(locator.get<LocalDataSource>().setToken(session->token));
        ApiService& api = locator.get<ApiService>();
        QCOMPARE(&locator.get<ApiService>(), &api);
        const QJsonObject tags = awaitTask(api.getTags(TagsParam()));
        QVERIFY(tags.value(QStringLiteral("data")).isArray());
        // A missing header would be an empty optional and fail here too.
        QCOMPARE(fx.backend.requests().last().header("Authorization"),
                 std::optional("Bearer " + session->token.toUtf8()));
        QVERIFY(!ServiceLocator::instance().isRegistered<ApiService>());
    }
};

PELNARI_TEST(RemoteRegistrationsTest)
#include "test_remote_registrations.moc"
