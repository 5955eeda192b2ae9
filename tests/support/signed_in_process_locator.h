#pragma once

#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/absent_secret_store.h"
#include "support/http_fixture.h"
#include "support/process_locator.h"
#include "support/wait_for.h"

#include <QTemporaryDir>

// The process locator, the one QML-created holders take, filled as start-up fills it over the
// HTTP fixture's fake backend (recorded retry pauses), with the seed user signed in. Make one
// per program: the locator lives as long as the process.
struct SignedInProcessLocator {
    HttpFixture http;
    QTemporaryDir dir;

    SignedInProcessLocator() {
        ServiceLocator& locator = di();
        registerTestLocalStores(locator, dir.path());
        locator.registerLazySingleton<BaseApiService>([this, &locator] {
            http.tokenStore = &locator.get<LocalDataSource>();
            return std::make_unique<BaseApiService>(http.dependencies());
        });
        initServiceLocator(locator);
        if (!locator.isRegistered<VaultApiService>())
            locator.singleton<VaultApiService, AbsentSecretStore>();
        awaitTask(locator.get<HiveService>().init());
        const auto session = http.backend.accounts().signIn(seedEmail(), seedPassword());
        awaitTask(locator.get<LocalDataSource>().setToken(session->token));
        awaitTask(locator.get<LocalDataSource>().setRefreshToken(session->refreshToken));
    }
};
