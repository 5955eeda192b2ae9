/*
 * Fills a ServiceLocator through the local and remote registration functions and checks that the
 * remote data source it gives out is wired to what was registered. The session token is stored
 * through the local data source first; the tag request must then carry it, and the vault read must
 * reach the canned client.
 */
#include "canned_vault.h"
#include "core/services/local/preference_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/tag/tag_entity.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/entities/vault/vault_response.h"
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

// The locator's remote data source reads through the locator's API service, with the stored
// login session, and through the registered secret-store client.
class RemoteRegistrationTest : public QObject {
    Q_OBJECT
private slots:
    void remoteDataSourceUsesTheRegisteredServices() {
        HttpFixture fx;
        const auto session = fx.backend.accounts().signIn(seedEmail(), seedPassword());
        // Declared before the locator and so destroyed after it: the stores are gone before their
        // folder is removed.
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
        // The raw pointer is kept to read calls later. Ownership passes to the unique_ptr made in
        // the factory, so that factory may run only once.
        auto* vault = new CannedVault;
        vault->body = QJsonObject{{QStringLiteral("request_id"), QStringLiteral("req-7")}};
        locator.registerLazySingleton<VaultApiService>(
            [vault] { return std::unique_ptr<VaultApiService>(vault); });
        registerLocalStores(locator);
        registerRemoteServices(locator, [url = fx.backend.baseUrl()] { return url; });
        // A second registration without a URL must leave the first in force, since getTags() below
        // has to reach the fake backend.
        registerRemoteServices(locator);

        awaitTask(locator.get<LocalDataSource>().setToken(session->token));
        RemoteDataSource& remote = locator.get<RemoteDataSource>();
        QCOMPARE(&locator.get<RemoteDataSource>(), &remote);
        QVERIFY(!awaitTask(remote.getTags(TagsParam())).isEmpty());
        QCOMPARE(fx.backend.requests().last().header("Authorization"),
                 std::optional("Bearer " + session->token.toUtf8()));
        QCOMPARE(awaitTask(remote.getVaultData()).requestId, QStringLiteral("req-7"));
        // One call after both reads: getTags() did not ask the vault.
        QCOMPARE(vault->calls, 1);
    }
};

PELNARI_TEST(RemoteRegistrationTest)
#include "test_remote_registration.moc"
