#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class SecureStorageService;
class WaitingRoom;

// The login session (access token and refresh token) in memory, written through to the
// secure store. The secure store is read once, by load() at start-up; every later read is
// answered from memory. A value that could not be read is unknown, not empty: the failure is
// logged, a later read tries the secure store again, and a read that still fails throws
// SecureStorageException, so a passing keychain failure never looks like a signed-out user.
// Tokens are never logged.
class SessionStore : public QObject {
    Q_OBJECT
public:
    explicit SessionStore(SecureStorageService& secureStorage, QObject* parent = nullptr);
    ~SessionStore() override;

    // Reads what is not known yet from the secure store; callers that come while a read is
    // under way wait for it. Never throws.
    QCoro::Task<> load();
    // True when both values are known.
    bool isLoaded() const { return m_token.known && m_refreshToken.known; }

    // The values in memory; none while unknown.
    std::optional<QString> currentToken() const { return m_token.value; }
    bool hasToken() const { return m_token.value.has_value(); }

    // The value, read from the secure store first when it is not known yet.
    QCoro::Task<std::optional<QString>> token();
    QCoro::Task<std::optional<QString>> refreshToken();

    // Where a new value is kept: in memory and the secure store, or in memory for this run.
    enum class Keep { stored, thisRunOnly };
    // Known in memory at once, then written to the secure store unless kept for this run
    // only; a failed write is logged. True when the secure store holds the value.
    QCoro::Task<bool> setToken(QString token, Keep keep = Keep::stored);
    QCoro::Task<bool> setRefreshToken(QString token, Keep keep = Keep::stored);
    // Forgets both values at once, then deletes them from the secure store, access token
    // first; a failed deletion passes on.
    QCoro::Task<> clear();

signals:
    // The values in memory changed: once per load(), write or clear().
    void sessionChanged();

private:
    struct Field {
        QString key;
        std::optional<QString> value;
        bool known = false;
        // Writes since start: a read that began before a write must not undo it.
        quint64 writes = 0;
    };

    // True when the value in memory changed.
    QCoro::Task<bool> read(Field SessionStore::*field);
    QCoro::Task<std::optional<QString>> knownValue(Field SessionStore::*field);
    QCoro::Task<bool> write(Field SessionStore::*field, QString value, Keep keep);
    static bool assign(Field& field, std::optional<QString> value);

    SecureStorageService& m_secureStorage;
    Field m_token;
    Field m_refreshToken;
    std::shared_ptr<WaitingRoom> m_loading;
};
