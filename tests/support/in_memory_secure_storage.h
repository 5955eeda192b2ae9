#pragma once

#include "core/exceptions/secure_storage_exception.h"
#include "core/services/local/secure_storage_service.h"

#include <QCoro/QCoroTimer>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <chrono>
#include <functional>

// A secure store in memory for tests. Every operation yields to the event loop once, as the
// real store does, so a caller that forgets to wait shows up. It can be switched to behave
// like a machine without a keychain, made to fail its next few operations like a keychain
// that is briefly unreachable, or to refuse writes of some keys like a keyring whose password
// prompt is declined; it records each operation ("delete jwtKey", ...).
class InMemorySecureStorage : public SecureStorageService {
public:
    QMap<QString, QString> values;
    QStringList operations;
    bool available = true;
    // How many of the next operations fail.
    int failuresLeft = 0;
    // Keys whose writes fail; reads and deletions of them still work.
    QSet<QString> refusedWrites;
    // Called at each operation, after it is recorded and before it takes effect.
    std::function<void(const QString& operation)> onOperation;

    QCoro::Task<std::optional<QString>> read(QString key) override {
        const QString operation = QStringLiteral("read ") + key;
        co_await begin(operation);
        if (!values.contains(key))
            co_return std::nullopt;
        co_return values.value(key);
    }

    QCoro::Task<> write(QString key, QString value) override {
        const QString operation = QStringLiteral("write ") + key;
        co_await begin(operation, refusedWrites.contains(key));
        values.insert(key, value);
    }

    QCoro::Task<> deleteKey(QString key) override {
        const QString operation = QStringLiteral("delete ") + key;
        co_await begin(operation);
        values.remove(key);
    }

    QCoro::Task<> deleteAll() override {
        const QString operation = QStringLiteral("deleteAll");
        co_await begin(operation);
        values.clear();
    }

private:
    QCoro::Task<> begin(QString operation, bool refused = false) {
        operations.append(operation);
        if (onOperation)
            onOperation(operation);
        const bool fails = refused || !available || failuresLeft > 0;
        if (failuresLeft > 0)
            --failuresLeft;
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (fails)
            throw SecureStorageException(QStringLiteral("secure store: no backend available"));
    }
};
