#include "core/services/local/keychain_secure_storage.h"

#include "core/constants/secure_storage_keys.h"
#include "core/exceptions/secure_storage_exception.h"

#include <QCoro/QCoroSignal>
#include <QLoggingCategory>
#include <memory>
#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcSecureStore, "pelnari.securestore")

namespace {

// Jobs are resumed from a queued slot of their own; freeing them later keeps that safe.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

template <typename JobType>
std::unique_ptr<JobType, DeleteLater> makeJob(const QString& service, const QString& key) {
    std::unique_ptr<JobType, DeleteLater> job(new JobType(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

std::unique_ptr<SecureStorageService> KeychainSecureStorage::createDefault() {
    return std::make_unique<KeychainSecureStorage>(QStringLiteral("PelnariChat"),
                                                   SecureStorageKeys::all());
}

KeychainSecureStorage::KeychainSecureStorage(QString serviceName, const QStringList& knownKeys)
    : m_serviceName(std::move(serviceName))
    , m_knownKeys(knownKeys.begin(), knownKeys.end()) {}

QCoro::Task<> KeychainSecureStorage::run(QKeychain::Job* job, QString action, bool missingIsFine) {
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    co_await std::move(finished);
    const QKeychain::Error error = job->error();
    if (error == QKeychain::NoError || (missingIsFine && error == QKeychain::EntryNotFound))
        co_return;
    const QString message = QStringLiteral("secure store: %1 \"%2\" failed: %3")
                                .arg(action, job->key(), job->errorString());
    qCCritical(lcSecureStore).noquote() << message;
    throw SecureStorageException(message);
}

QCoro::Task<std::optional<QString>> KeychainSecureStorage::read(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_serviceName, key);
    const QString action = QStringLiteral("reading");
    co_await run(job.get(), action, true);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return job->textData();
}

QCoro::Task<> KeychainSecureStorage::write(QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(m_serviceName, key);
    job->setTextData(value);
    m_knownKeys.insert(key);
    const QString action = QStringLiteral("writing");
    co_await run(job.get(), action, false);
}

QCoro::Task<> KeychainSecureStorage::deleteKey(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_serviceName, key);
    const QString action = QStringLiteral("deleting");
    co_await run(job.get(), action, true);
}

QCoro::Task<> KeychainSecureStorage::deleteAll() {
    // Sorted, so a failure always names the same first key.
    QStringList keys(m_knownKeys.begin(), m_knownKeys.end());
    keys.sort();
    for (const QString& key : std::as_const(keys))
        co_await deleteKey(key);
}
