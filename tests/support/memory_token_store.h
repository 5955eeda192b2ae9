#pragma once

#include "core/services/http/session_token_store.h"

// The login session in memory, counting how often it was ended.
class MemoryTokenStore : public SessionTokenStore {
public:
    std::optional<QString> token;
    std::optional<QString> refreshToken;
    int deletedSessions = 0;

    // Copies: QCoro 0.8 moves from a non-const lvalue given to co_return.
    QCoro::Task<std::optional<QString>> getToken() override {
        co_return std::optional<QString>(token);
    }
    QCoro::Task<std::optional<QString>> getRefreshToken() override {
        co_return std::optional<QString>(refreshToken);
    }
    QCoro::Task<> setToken(QString value) override {
        token = value;
        co_return;
    }
    QCoro::Task<> setRefreshToken(QString value) override {
        refreshToken = value;
        co_return;
    }
    QCoro::Task<> deleteLoginSession() override {
        ++deletedSessions;
        token.reset();
        refreshToken.reset();
        co_return;
    }
};
