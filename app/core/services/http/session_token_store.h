#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The login-session operations the request steps need. The local data source implements
// them; reads answer "no value" when the store fails, writes swallow their errors, and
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
