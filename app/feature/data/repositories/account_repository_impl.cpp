/*
 * Hands a password change to the remote data source and returns its task as it is, keeping nothing
 * between calls.
 */
#include "feature/data/repositories/account_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/user/set_password_param.h"

AccountRepositoryImpl::AccountRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<QString> AccountRepositoryImpl::setPassword(const SetPasswordParam& param) {
    return m_remote.setPassword(param);
}
