#pragma once

#include "core/services/local/keychain_thread.h"
#include "core/services/local/secure_storage_service.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>

// The secure store over QtKeychain: Windows Credential Manager, Secret Service on Linux.
// All entries sit under one service name. The keychain cannot list entries, so deleteAll
// deletes the keys given at construction and every key written since. A key this store deleted
// and has not written since is read as absent without asking the keychain (each question is a
// D-Bus round trip); so one process keeps one store per service name.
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
    // Runs the job on the keychain thread and waits for it; a failure is logged (key and
    // reason only) and thrown. A missing entry counts as success when missingIsFine is set.
    static QCoro::Task<KeychainOutcome> run(std::function<QKeychain::Job*()> makeJob,
                                            QString action, bool missingIsFine);

    QString m_serviceName;
    QSet<QString> m_knownKeys;
    QSet<QString> m_deletedKeys;
    // The serial of each key's latest write or delete: a delete that finishes after a later
    // write began does not mark the key deleted.
    QHash<QString, quint64> m_lastChange;
    quint64 m_changes = 0;
};
