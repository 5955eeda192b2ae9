#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The login-session operations the request steps need, answered from the session in memory
// (the local data source over the session store). A read throws SecureStorageException when
// the session could not be read from the secure store: that is no empty session, and no
// reason to sign out. Writes keep the new value in memory even when the secure store fails;
// deleteLoginSession lets its errors pass. Arguments are taken by value: they must outlive
// the suspension of the coroutine.
class SessionTokenStore {
public:
    virtual ~SessionTokenStore() = default;

    virtual QCoro::Task<std::optional<QString>> getToken() = 0;
    virtual QCoro::Task<std::optional<QString>> getRefreshToken() = 0;
    virtual QCoro::Task<> setToken(QString token) = 0;
    virtual QCoro::Task<> setRefreshToken(QString token) = 0;
    // Ends the login session: tokens, stored user and the session's device keys.
    virtual QCoro::Task<> deleteLoginSession() = 0;
};
