#pragma once

#include "core/services/local/preference_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/vault_api_service.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/absent_secret_store.h"
#include "support/http_fixture.h"
#include "support/in_memory_secure_storage.h"
#include "support/wait_for.h"

#include <QSettings>
#include <QTemporaryDir>

// The app's locator as start-up fills it, over the fake backend on 127.0.0.1: the stores of
// one installation in a temporary folder with the secure store in memory, and the backend
// client of the HTTP fixture (recorded retry pauses) over the local data source's session.
struct AppLocatorFixture {
    HttpFixture http;
    QTemporaryDir dir;
    ServiceLocator locator;
    InMemorySecureStorage* secure = nullptr;

    // `installation`: another run's folder to use, as a restart finds it.
    explicit AppLocatorFixture(const QString& installation = {}) {
        const QString folder = installation.isEmpty() ? dir.path() : installation;
        locator.registerLazySingleton<PreferenceStore>([folder] {
            return std::make_unique<PreferenceStore>(std::make_unique<QSettings>(
                folder + QStringLiteral("/prefs.ini"), QSettings::IniFormat));
        });
        locator.registerLazySingleton<SecureStorageService>([this] {
            auto store = std::make_unique<InMemorySecureStorage>();
            secure = store.get();
            return store;
        });
        locator.registerLazySingleton<HiveService>(
            [folder] { return std::make_unique<HiveService>(folder + QStringLiteral("/boxes")); });
        locator.registerLazySingleton<BaseApiService>([this] {
            http.tokenStore = &locator.get<LocalDataSource>();
            return std::make_unique<BaseApiService>(http.dependencies());
        });
        initServiceLocator(locator);
        if (!locator.isRegistered<VaultApiService>())
            locator.singleton<VaultApiService, AbsentSecretStore>();
        awaitTask(locator.get<HiveService>().init());
    }

    template <typename T>
    T& get() {
        return locator.get<T>();
    }

    LocalDataSource& local() { return locator.get<LocalDataSource>(); }

    // Signs the seed user in on the backend and stores the session as sign-in does.
    void signIn() {
        const auto session = http.backend.accounts().signIn(seedEmail(), seedPassword());
        awaitTask(local().setToken(session->token));
        awaitTask(local().setRefreshToken(session->refreshToken));
    }
};
