/*
 * Declares the repository that joins the two halves of a session: the remote data source, which
 * the backend calls go through, and the local one, which keeps the session on this machine.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"

class RemoteDataSource;
class LocalDataSource;

class AuthRepositoryImpl : public AuthRepository {
public:
    AuthRepositoryImpl(RemoteDataSource& remote, LocalDataSource& local);

    QCoro::Task<bool> checkMigration() override;
    QCoro::Task<LoginEntity> login(const LoginParam& param) override;
    QCoro::Task<> logout() override;
    QCoro::Task<QString> requestForgotPassword(const QString& email) override;
    QCoro::Task<QString> saveFCMToken(const UserSaveFCMTokenParam& param) override;
    QCoro::Task<UserEntity> verifyUser() override;
    /* Taken by value because the writes are awaited one after another, and the coroutine must own
       the data until the last. */
    QCoro::Task<bool> storeSignIn(StoredSignIn signIn) override;
    QCoro::Task<> storeUser(const UserEntity& user) override;
    QCoro::Task<> endLocalSession() override;
    QCoro::Task<std::optional<LoginHistoryEntity>> getLoginHistory() override;
    QCoro::Task<> setLoginHistory(const LoginHistoryEntity& history) override;

private:
    QCoro::Task<> signOut();

    RemoteDataSource& m_remote;
    LocalDataSource& m_local;
};
