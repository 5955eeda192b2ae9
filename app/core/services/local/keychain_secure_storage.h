#pragma once

#include "core/services/local/secure_storage_service.h"

#include <QSet>
#include <QStringList>
#include <memory>

namespace QKeychain {
class Job;
}

// The secure store over QtKeychain: Windows Credential Manager, Secret Service on Linux.
// All entries sit under one service name. The keychain cannot list entries, so deleteAll
// deletes the keys given at construction and every key written since.
class KeychainSecureStorage : public SecureStorageService {
public:
    KeychainSecureStorage(QString serviceName, const QStringList& knownKeys);

    // The app's store: every key it uses, under the service name "PelnariChat".
    static std::unique_ptr<SecureStorageService> createDefault();

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> deleteKey(QString key) override;
    QCoro::Task<> deleteAll() override;

private:
    // Starts the job and waits for it; a failure is logged (key and reason only) and thrown.
    // A missing entry counts as success when missingIsFine is set.
    static QCoro::Task<> run(QKeychain::Job* job, QString action, bool missingIsFine);

    QString m_serviceName;
    QSet<QString> m_knownKeys;
};
