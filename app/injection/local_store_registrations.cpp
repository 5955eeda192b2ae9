#include "injection/local_store_registrations.h"

#include "core/services/local/keychain_secure_storage.h"
#include "core/services/local/preference_store.h"
#include "core/services/session/session_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

namespace {

template <typename T>
bool missing(const ServiceLocator& locator) {
    return !locator.isRegistered<T>();
}

} // namespace

void registerLocalStores(ServiceLocator& locator) {
    if (missing<PreferenceStore>(locator))
        locator.registerLazySingleton<PreferenceStore>(&PreferenceStore::openDefault);
    if (missing<SecureStorageService>(locator))
        locator.registerLazySingleton<SecureStorageService>(&KeychainSecureStorage::createDefault);
    if (missing<HiveService>(locator))
        locator.singleton<HiveService>();
    if (missing<SessionStore>(locator))
        locator.singleton<SessionStore, SessionStore, SecureStorageService>();
    if (missing<AccountHelper>(locator))
        locator.singleton<AccountHelper>();
    if (missing<LocalDataSource>(locator)) {
        locator.registerLazySingleton<LocalDataSource>([&locator] {
            AccountHelper& account = locator.get<AccountHelper>();
            auto local = std::make_unique<LocalDataSource>(
                locator.get<PreferenceStore>(), locator.get<SecureStorageService>(),
                locator.get<HiveService>(), locator.get<SessionStore>());
            connectAccountCache(*local, account);
            return local;
        });
    }
}

void connectAccountCache(LocalDataSource& local, AccountHelper& account) {
    QObject::connect(&local, &LocalDataSource::userStored, &account, &AccountHelper::setUser);
    QObject::connect(&local, &LocalDataSource::settingsStored, &account,
                     &AccountHelper::setSettings);
    QObject::connect(&local, &LocalDataSource::loginSessionDeleted, &account,
                     &AccountHelper::reset);
}

QCoro::Task<> loadAccountCache(LocalDataSource& local, AccountHelper& account) {
    const std::optional<UserEntity> user = co_await local.getUser();
    account.setUser(user);
    // The chat settings belong to the signed-in account: with nobody signed in there is
    // nothing to load, and the box store stays closed until somebody is.
    if (!user)
        co_return;
    const std::optional<SettingsEntity> settings = co_await local.getSettings();
    account.setSettings(settings);
}
