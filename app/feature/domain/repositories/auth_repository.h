#pragma once

#include <QCoro/QCoroTask>
#include <QString>

struct LoginEntity;
struct LoginParam;
struct UserEntity;
struct UserSaveFCMTokenParam;

// Sign-in, sign-out and the signed-in user's verification.
class AuthRepository {
public:
    virtual ~AuthRepository() = default;

    virtual QCoro::Task<bool> checkMigration() = 0;
    virtual QCoro::Task<LoginEntity> login(const LoginParam& param) = 0;
    // Tells the backend when it can be reached, then always ends the session on this machine.
    virtual QCoro::Task<> logout() = 0;
    virtual QCoro::Task<QString> requestForgotPassword(const QString& email) = 0;
    virtual QCoro::Task<QString> saveFCMToken(const UserSaveFCMTokenParam& param) = 0;
    virtual QCoro::Task<UserEntity> verifyUser() = 0;
};
