/*
 * Keeps two tokens as fields, each with a value, a known flag and a write count, and reads and
 * writes both through shared helpers that take a pointer to the field. Memory changes first and
 * the secure store follows in a coroutine. The object can be destroyed or written to during a
 * co_await, so a read checks a QPointer and the write count before it stores its result.
 */
#include "core/services/session/session_store.h"

#include "core/constants/secure_storage_keys.h"
#include "core/exceptions/secure_storage_exception.h"
#include "core/services/local/secure_storage_service.h"
#include "core/utils/waiting_room.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcSession, "pelnari.session")

SessionStore::SessionStore(SecureStorageService& secureStorage, QObject* parent)
    : QObject(parent)
    , m_secureStorage(secureStorage) {
    m_token.key = SecureStorageKeys::secureStorageKeyJwt;
    m_refreshToken.key = SecureStorageKeys::refreshTokenKey;
}

SessionStore::~SessionStore() = default;

QCoro::Task<> SessionStore::load() {
    if (isLoaded())
        co_return;
    // The local copy keeps the waiting room alive after the first caller has reset m_loading.
    if (std::shared_ptr<WaitingRoom> loading = m_loading) {
        co_await loading->wait();
        co_return;
    }
    auto loading = std::make_shared<WaitingRoom>();
    m_loading = loading;
    QPointer<SessionStore> self(this);
    const bool tokenChanged = co_await read(&SessionStore::m_token);
    if (!self)
        co_return;
    const bool refreshTokenChanged = co_await read(&SessionStore::m_refreshToken);
    if (!self)
        co_return;
    // Reset before the signal and before the waiters wake, so that a load() called from either
    // starts a new read instead of joining this finished one.
    m_loading.reset();
    if (tokenChanged || refreshTokenChanged)
        emit sessionChanged();
    loading->finish(isLoaded());
}

QCoro::Task<bool> SessionStore::read(Field SessionStore::*field) {
    // After a load() that got only one token, the next one reads just the other.
    if ((this->*field).known)
        co_return false;
    // If the count is 2 here and setToken() makes it 3 during the read, the older stored value is
    // dropped below.
    const quint64 writesBefore = (this->*field).writes;
    const QString key = (this->*field).key;
    QPointer<SessionStore> self(this);
    std::optional<QString> value;
    try {
        value = co_await m_secureStorage.read(key);
    } catch (const std::exception& error) {
        // The error names the key and the reason, never a value.
        qCCritical(lcSession).noquote()
            << "the session could not be read from the secure store:" << error.what();
        // The field stays unknown, which is what makes a later read try again.
        co_return false;
    }
    // A write while the read was under way is newer than what was read.
    if (!self || (this->*field).writes != writesBefore)
        co_return false;
    co_return assign(this->*field, std::move(value));
}

bool SessionStore::assign(Field& field, std::optional<QString> value) {
    // Set even when the store holds nothing: "no token" is then a known answer and is not read
    // again.
    field.known = true;
    if (field.value == value)
        return false;
    field.value = std::move(value);
    return true;
}

QCoro::Task<std::optional<QString>> SessionStore::knownValue(Field SessionStore::*field) {
    if (!(this->*field).known) {
        QPointer<SessionStore> self(this);
        // Noted before the await, because m_loading has changed by the time load() returns. A
        // caller that ran the read itself gets no second try.
        const bool joined = m_loading != nullptr;
        co_await load();
        // The read this one waited for failed: it gets a read of its own.
        if (self && joined && !(this->*field).known)
            co_await load();
        if (!self || !(this->*field).known)
            throw SecureStorageException(
                QStringLiteral("the session could not be read from the secure store"));
    }
    // A copy: QCoro 0.8 moves from a member given to co_return.
    co_return std::optional<QString>((this->*field).value);
}

QCoro::Task<std::optional<QString>> SessionStore::token() {
    co_return co_await knownValue(&SessionStore::m_token);
}

QCoro::Task<std::optional<QString>> SessionStore::refreshToken() {
    co_return co_await knownValue(&SessionStore::m_refreshToken);
}

QCoro::Task<bool> SessionStore::write(Field SessionStore::*field, QString value, Keep keep) {
    // Counted even when the value stays the same, so that a read under way cannot replace it.
    ++(this->*field).writes;
    if (assign(this->*field, value))
        emit sessionChanged();
    if (keep == Keep::thisRunOnly)
        co_return false;
    const QString key = (this->*field).key;
    try {
        co_await m_secureStorage.write(key, value);
    } catch (const std::exception& error) {
        // Kept in memory for this run all the same.
        qCCritical(lcSession).noquote()
            << "the session could not be written to the secure store:" << error.what();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> SessionStore::setToken(QString token, Keep keep) {
    co_return co_await write(&SessionStore::m_token, std::move(token), keep);
}

QCoro::Task<bool> SessionStore::setRefreshToken(QString token, Keep keep) {
    co_return co_await write(&SessionStore::m_refreshToken, std::move(token), keep);
}

QCoro::Task<> SessionStore::clear() {
    // Both counts rise and both values go before the signal, so listeners never see one token
    // without the other, and a read under way cannot bring either back.
    ++m_token.writes;
    ++m_refreshToken.writes;
    const bool tokenChanged = assign(m_token, std::nullopt);
    const bool refreshTokenChanged = assign(m_refreshToken, std::nullopt);
    if (tokenChanged || refreshTokenChanged)
        emit sessionChanged();
    const QString tokenKey = m_token.key;
    const QString refreshKey = m_refreshToken.key;
    co_await m_secureStorage.deleteKey(tokenKey);
    co_await m_secureStorage.deleteKey(refreshKey);
}
