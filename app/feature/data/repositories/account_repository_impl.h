/*
 * Declares the remote-backed form of AccountRepository, which borrows the data source it forwards
 * to.
 */
#pragma once

#include "feature/domain/repositories/account_repository.h"

class RemoteDataSource;

class AccountRepositoryImpl : public AccountRepository {
public:
    explicit AccountRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<QString> setPassword(const SetPasswordParam& param) override;

private:
    RemoteDataSource& m_remote;
};
