#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

struct LoginEntity;
struct LoginHistoryEntity;
struct LoginParam;
struct StoredSignIn;
struct UserEntity;
struct UserSaveFCMTokenParam;

// Sign-in, sign-out, the signed-in user's verification, and what of them this machine keeps.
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

    // Keeps a sign-in's tokens, user and device id on this machine, in that order. False when
    // the secure store refused them: the sign-in holds for this run only.
    virtual QCoro::Task<bool> storeSignIn(StoredSignIn signIn) = 0;
    // Keeps the signed-in user as the backend described it.
    virtual QCoro::Task<> storeUser(const UserEntity& user) = 0;
    // Ends the session on this machine only.
    virtual QCoro::Task<> endLocalSession() = 0;
    // The e-mail of the last sign-in, for the sign-in form.
    virtual QCoro::Task<std::optional<LoginHistoryEntity>> getLoginHistory() = 0;
    virtual QCoro::Task<> setLoginHistory(const LoginHistoryEntity& history) = 0;
};
