#include "injection/local_store_registrations.h"

#include "core/services/account_helper.h"
#include "core/services/local/keychain_secure_storage.h"
#include "core/services/local/preference_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "injection/service_locator.h"

void registerLocalStores(ServiceLocator& locator) {
    if (!locator.isRegistered<PreferenceStore>())
        locator.registerLazySingleton<PreferenceStore>(
            [] { return PreferenceStore::openDefault(); });
    if (!locator.isRegistered<SecureStorageService>())
        locator.registerLazySingleton<SecureStorageService>(
            [] { return KeychainSecureStorage::createDefault(); });
    if (!locator.isRegistered<HiveService>())
        locator.registerLazySingleton<HiveService>([] { return std::make_unique<HiveService>(); });
    if (!locator.isRegistered<LocalDataSource>())
        locator.registerLazySingleton<LocalDataSource>([&locator] {
            return std::make_unique<LocalDataSource>(
                locator.get<PreferenceStore>(), locator.get<SecureStorageService>(),
                locator.get<HiveService>(), AccountHelper::instance());
        });
}
