#include "feature/data/repositories/auth_repository_impl.h"

#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/login_param.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/entities/user/user_save_fcm_token_param.h"
#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcAuthRepository, "pelnari.auth")

AuthRepositoryImpl::AuthRepositoryImpl(RemoteDataSource& remote, LocalDataSource& local)
    : m_remote(remote)
    , m_local(local) {}

QCoro::Task<bool> AuthRepositoryImpl::checkMigration() {
    return m_remote.checkMigration();
}

QCoro::Task<LoginEntity> AuthRepositoryImpl::login(const LoginParam& param) {
    return m_remote.loginUser(param);
}

QCoro::Task<> AuthRepositoryImpl::logout() {
    return signOut();
}

QCoro::Task<> AuthRepositoryImpl::signOut() {
    // The backend is told when it can be reached; the session on this machine ends in any
    // case, or a user who signs out offline would stay signed in.
    try {
        co_await m_remote.logout();
    } catch (const std::exception& error) {
        qCWarning(lcAuthRepository).noquote() << "backend sign-out failed:" << error.what();
    }
    co_await m_local.deleteLoginSession();
}

QCoro::Task<QString> AuthRepositoryImpl::requestForgotPassword(const QString& email) {
    return m_remote.requestForgotPassword(email);
}

QCoro::Task<QString> AuthRepositoryImpl::saveFCMToken(const UserSaveFCMTokenParam& param) {
    return m_remote.saveFCMToken(param);
}

QCoro::Task<UserEntity> AuthRepositoryImpl::verifyUser() {
    return m_remote.verifyUser();
}
