#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The operating system's per-user protected storage of text values. Every operation waits for
// the store and throws SecureStorageException when the store fails or is unavailable; a
// missing key is not a failure. There is never a plaintext fallback.
class SecureStorageService {
public:
    virtual ~SecureStorageService() = default;

    // The value, or none when the key holds nothing.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Deleting a key that holds nothing succeeds.
    virtual QCoro::Task<> deleteKey(QString key) = 0;
    virtual QCoro::Task<> deleteAll() = 0;
};
