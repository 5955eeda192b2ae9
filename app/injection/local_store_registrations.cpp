#include "injection/local_store_registrations.h"

#include "core/services/local/keychain_secure_storage.h"
#include "core/services/local/preference_store.h"
#include "core/services/session/session_store.h"
#include "core/utils/detached_task.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

#include <QLoggingCategory>
#include <QPointer>
#include <memory>

Q_LOGGING_CATEGORY(lcAccountCache, "pelnari.account")

namespace {

template <typename T>
bool missing(const ServiceLocator& locator) {
    return !locator.isRegistered<T>();
}

// The settings of the user just stored, for the cache. A change of the cache that comes while
// they are read (a save, a sign-out, another sign-in) is newer, and they are dropped.
QCoro::Task<> readSettingsIntoCache(QPointer<LocalDataSource> local,
                                    QPointer<AccountHelper> account,
                                    std::shared_ptr<quint64> changes) {
    const quint64 started = *changes;
    std::optional<SettingsEntity> settings;
    try {
        settings = co_await local->getSettings();
    } catch (const std::exception& error) {
        // The signed-in user stays signed in; the settings page reads them again.
        qCWarning(lcAccountCache).noquote() << "reading the settings failed:" << error.what();
        co_return;
    }
    if (account && local && started == *changes)
        account->setSettings(settings);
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
    auto changes = std::make_shared<quint64>(0);
    // The settings are the signed-in user's: every sign-in (and every other write of the
    // user) reads them again, so no reader keeps the previous session's or none at all.
    QObject::connect(&local, &LocalDataSource::userStored, &account,
                     [&local, &account, changes](const std::optional<UserEntity>& user) {
                         ++*changes;
                         account.setUser(user);
                         if (!user) {
                             account.setSettings(std::nullopt);
                             return;
                         }
                         runDetached(readSettingsIntoCache(&local, &account, changes));
                     });
    QObject::connect(&local, &LocalDataSource::settingsStored, &account,
                     [&account, changes](const std::optional<SettingsEntity>& settings) {
                         ++*changes;
                         account.setSettings(settings);
                     });
    QObject::connect(&local, &LocalDataSource::loginSessionDeleted, &account, [&account, changes] {
        ++*changes;
        account.reset();
    });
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
