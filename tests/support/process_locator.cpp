/*
 * Fills the process-wide service locator with test stores and a backend client, then runs the
 * app's own registrations over it. Registration comes first, with the caller's hooks on either
 * side of the app's part, and only then are the boxes opened and the environment read. Both of
 * those steps are waited for, so the locator is ready for use on return.
 */
#include "support/process_locator.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/services/http/base_api_service.h"
#include "core/services/local/preference_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/absent_secret_store.h"
#include "support/in_memory_secure_storage.h"
#include "support/wait_for.h"

#include <QSettings>
#include <QTemporaryDir>

void registerTestLocalStores(ServiceLocator& locator, const QString& folder) {
    locator.registerLazySingleton<PreferenceStore>([folder] {
        return std::make_unique<PreferenceStore>(std::make_unique<QSettings>(
            folder + QStringLiteral("/prefs.ini"), QSettings::IniFormat));
    });
    locator.registerLazySingleton<SecureStorageService>(
        [] { return std::make_unique<InMemorySecureStorage>(); });
    locator.registerLazySingleton<HiveService>(
        [folder] { return std::make_unique<HiveService>(folder + QStringLiteral("/boxes")); });
}

void fillProcessLocatorOnce(const ProcessLocatorExtras& extras) {
    // Static, so the folder lasts until the program ends, as the stores registered below keep
    // their files in it.
    static QTemporaryDir dir;
    static bool filled = false;
    // Later calls return here, so their `extras` are ignored; only the first caller's hooks run.
    if (filled)
        return;
    filled = true;
    ServiceLocator& locator = di();
    registerTestLocalStores(locator, dir.path());
    locator.registerLazySingleton<BaseApiService>([&locator] {
        HttpClientDependencies deps;
        // Looked up when the client is first built, not at registration, so the data source may be
        // registered after this point.
        deps.tokens = &locator.get<LocalDataSource>();
        // The current world's backend (BaseApiService::setBaseUrl).
        deps.appHostUrl = [] { return QUrl(); };
        // Finishes at once, so retries follow each other without a real pause.
        deps.retryDelay = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
        return std::make_unique<BaseApiService>(deps);
    });
    if (extras.before)
        extras.before(locator);
    initServiceLocator(locator);
    if (extras.after)
        extras.after(locator);
    // Checked after both hooks and the app's registrations, so a store that any of them registered
    // is kept.
    if (!locator.isRegistered<VaultApiService>())
        locator.singleton<VaultApiService, AbsentSecretStore>();
    awaitTask(locator.get<HiveService>().init());
    awaitTask(environment().initial(locator.get<LocalDataSource>(), DeploymentSettings{}));
}
