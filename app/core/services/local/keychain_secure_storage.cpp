/*
 * Each operation becomes a keychain job built by jobMaker and awaited through run(), which logs a
 * failure and throws it. The key sets and the change counter are updated in the caller's thread,
 * before and after the wait, without a lock. Writes and deletes take a serial before they wait,
 * which settles which of two overlapping changes to a key decides its deleted mark.
 */
#include "core/services/local/keychain_secure_storage.h"

#include "core/constants/secure_storage_keys.h"
#include "core/exceptions/secure_storage_exception.h"
#include "core/services/local/keychain_thread.h"

#include <QLoggingCategory>
#include <memory>
#include <qt6keychain/keychain.h>
#include <vector>

Q_LOGGING_CATEGORY(lcSecureStore, "pelnari.securestore")

namespace {

// The maker copies service, key and prepare because it is called later, on the keychain thread,
// when the caller's references may be gone.
template <typename JobType>
std::function<QKeychain::Job*()> jobMaker(const QString& service, const QString& key,
                                          std::function<void(JobType&)> prepare = {}) {
    return [service, key, prepare] {
        auto* job = new JobType(service);
        job->setInsecureFallback(false);
        job->setKey(key);
        if (prepare)
            prepare(*job);
        return job;
    };
}

} // namespace

std::unique_ptr<SecureStorageService> KeychainSecureStorage::createDefault() {
    return std::make_unique<KeychainSecureStorage>(QStringLiteral("PelnariChat"),
                                                   SecureStorageKeys::all());
}

KeychainSecureStorage::KeychainSecureStorage(QString serviceName, const QStringList& knownKeys)
    : m_serviceName(std::move(serviceName))
    , m_knownKeys(knownKeys.begin(), knownKeys.end()) {}

QCoro::Task<KeychainOutcome> KeychainSecureStorage::run(std::function<QKeychain::Job*()> makeJob,
                                                        QString action, bool missingIsFine) {
    KeychainOutcome outcome = co_await runKeychainJob(std::move(makeJob));
    if (outcome.error == QKeychain::NoError ||
        (missingIsFine && outcome.error == QKeychain::EntryNotFound))
        co_return outcome;
    const QString message = QStringLiteral("secure store: %1 \"%2\" failed: %3")
                                .arg(action, outcome.key, outcome.errorString);
    qCCritical(lcSecureStore).noquote() << message;
    throw SecureStorageException(message);
}

QCoro::Task<std::optional<QString>> KeychainSecureStorage::read(QString key) {
    if (m_deletedKeys.contains(key))
        co_return std::nullopt;
    const KeychainOutcome outcome = co_await run(
        jobMaker<QKeychain::ReadPasswordJob>(m_serviceName, key), QStringLiteral("reading"), true);
    if (outcome.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return outcome.text;
}

QCoro::Task<> KeychainSecureStorage::write(QString key, QString value) {
    m_knownKeys.insert(key);
    // Done before the wait, so a read started meanwhile asks the keychain. If the write fails,
    // later reads still ask.
    m_deletedKeys.remove(key);
    m_lastChange[key] = ++m_changes;
    co_await run(jobMaker<QKeychain::WritePasswordJob>(
                     m_serviceName, key,
                     [value](QKeychain::WritePasswordJob& job) { job.setTextData(value); }),
                 QStringLiteral("writing"), false);
}

QCoro::Task<> KeychainSecureStorage::deleteKey(QString key) {
    const quint64 change = ++m_changes;
    m_lastChange[key] = change;
    co_await run(jobMaker<QKeychain::DeletePasswordJob>(m_serviceName, key),
                 QStringLiteral("deleting"), true);
    // If this delete took serial 5 and a write of the key took 6 during the wait, 6 differs from 5
    // and the key stays unmarked. A failed delete has thrown before this point.
    if (m_lastChange.value(key) == change)
        m_deletedKeys.insert(key);
}

QCoro::Task<> KeychainSecureStorage::deleteAll() {
    // All handed to the keychain thread at once (it runs them in turn), so they go on while
    // this thread is busy. Sorted, so a failure always names the same first key.
    QStringList keys(m_knownKeys.begin(), m_knownKeys.end());
    keys.sort();
    std::vector<QCoro::Task<>> deletions;
    deletions.reserve(keys.size());
    // A QCoro task runs at once up to its first wait, so the job is queued here, not when the task
    // is awaited below.
    for (const QString& key : std::as_const(keys))
        deletions.push_back(deleteKey(key));
    std::exception_ptr firstFailure;
    for (QCoro::Task<>& deletion : deletions) {
        try {
            co_await std::move(deletion);
        } catch (...) {
            // The loop goes on after a failure, so each deletion has ended before the first
            // exception is rethrown.
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}
