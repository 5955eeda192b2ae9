#pragma once

#include "core/services/local/preference_store.h"
#include "core/services/session/session_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "injection/local_store_registrations.h"
#include "support/in_memory_secure_storage.h"
#include "support/wait_for.h"

#include <QCoro/QCoroTask>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// The local stores of one installation in a temporary folder, with the secure store in
// memory, wired as the app wires them. restart() drops every object and builds it again over
// the same files, as a new process would; the secure store, owned by the system, survives.
struct LocalStoresFixture {
    QTemporaryDir dir;
    InMemorySecureStorage secure;
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<HiveService> hive;
    std::unique_ptr<SessionStore> session;
    std::unique_ptr<AccountHelper> account;
    std::unique_ptr<LocalDataSource> local;

    LocalStoresFixture() { restart(); }

    void restart() {
        local.reset();
        account.reset();
        session.reset();
        hive.reset();
        preferences = std::make_unique<PreferenceStore>(
            std::make_unique<QSettings>(preferencesFile(), QSettings::IniFormat));
        hive = std::make_unique<HiveService>(dir.filePath(QStringLiteral("boxes")));
        awaitTask(hive->init());
        session = std::make_unique<SessionStore>(secure);
        account = std::make_unique<AccountHelper>();
        local = std::make_unique<LocalDataSource>(*preferences, secure, *hive, *session);
        connectAccountCache(*local, *account);
    }

    QString preferencesFile() const { return dir.filePath(QStringLiteral("preferences.ini")); }
};
