/*
 * Builds two service locators side by side in one process and signs a user in through the first,
 * then checks that neither the second nor the process-wide locator notices. Each locator gets its
 * own preference file, secure store and box folder before registerLocalStores adds the stores
 * built on them.
 */
#include "core/services/local/preference_store.h"
#include "core/services/session/session_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "injection/local_store_registrations.h"
#include "injection/service_locator.h"
#include "support/captured_messages.h"
#include "support/in_memory_secure_storage.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString registeredUserJson =
    QStringLiteral(R"({"user_id":7,"email":"ana@example.com","name":"Ana","role_id":4})");

// A locator with the local stores of one installation under `folder`.
std::unique_ptr<ServiceLocator> storesLocator(const QString& folder) {
    // The factories copy `folder` because they can run after this function has returned, when a
    // captured reference would dangle.
    auto locator = std::make_unique<ServiceLocator>();
    locator->registerLazySingleton<PreferenceStore>([folder] {
        return std::make_unique<PreferenceStore>(std::make_unique<QSettings>(
            folder + QStringLiteral("/prefs.ini"), QSettings::IniFormat));
    });
    locator->registerLazySingleton<SecureStorageService>(
        [] { return std::make_unique<InMemorySecureStorage>(); });
    locator->registerLazySingleton<HiveService>(
        [folder] { return std::make_unique<HiveService>(folder + QStringLiteral("/boxes")); });
    registerLocalStores(*locator);
    return locator;
}

} // namespace

class LocalStoreRegistrationsTest : public QObject {
    Q_OBJECT
private slots:
    // Stores registered on a locator of their own reach only that locator: its data source
    // feeds its own account cache, and nothing asks the process locator.
    void ownLocatorHasItsOwnAccountCache() {
        // Declared before the locators and so destroyed after them: the stores are gone before
        // their folders are removed.
        QTemporaryDir first;
        QTemporaryDir second;
        CapturedMessages log;
        const std::unique_ptr<ServiceLocator> one = storesLocator(first.path());
        const std::unique_ptr<ServiceLocator> other = storesLocator(second.path());

        awaitTask(one->get<LocalDataSource>().setUser(registeredUserJson));
        QVERIFY(one->get<AccountHelper>().user());
        QCOMPARE(one->get<AccountHelper>().user()->userId, 7);
        QVERIFY(!other->get<AccountHelper>().user());
        // Compares addresses, since two separate session stores could hold equal values.
        QVERIFY(&one->get<SessionStore>() != &other->get<SessionStore>());
        // The log swallows messages instead of printing them, so a failure prints the collected
        // texts here.
        QVERIFY2(!log.contains(QStringLiteral("not registered")), qPrintable(log.texts.join('\n')));
        QVERIFY(!ServiceLocator::instance().isRegistered<LocalDataSource>());
    }
};

PELNARI_TEST(LocalStoreRegistrationsTest)
#include "test_local_store_registrations.moc"
