#include "feature/data/repositories/auth_repository_impl.h"

#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/login_history_entity.h"
#include "feature/domain/entities/user/login_param.h"
#include "feature/domain/entities/user/stored_sign_in.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/entities/user/user_save_fcm_token_param.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcAuthRepository, "pelnari.auth")

namespace {

QString userText(const UserEntity& user) {
    return QString::fromUtf8(QJsonDocument(user.toJson()).toJson(QJsonDocument::Compact));
}

} // namespace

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

QCoro::Task<bool> AuthRepositoryImpl::storeSignIn(StoredSignIn signIn) {
    // After the first refused write the rest are kept for this run without asking the secure
    // store again (a keyring without a usable collection prompts at each write).
    co_await m_local.setToken(signIn.token);
    if (signIn.refreshToken)
        co_await m_local.setRefreshToken(*signIn.refreshToken);
    // No user is stored as the JSON text null, which reads back as no user.
    const QString user = signIn.user ? userText(*signIn.user) : QStringLiteral("null");
    co_await m_local.setUser(user);
    co_await m_local.setWindowsId(signIn.deviceId);
    co_return m_local.sessionStored();
}

QCoro::Task<> AuthRepositoryImpl::storeUser(const UserEntity& user) {
    return m_local.setUser(userText(user));
}

QCoro::Task<> AuthRepositoryImpl::endLocalSession() {
    return m_local.deleteLoginSession();
}

QCoro::Task<std::optional<LoginHistoryEntity>> AuthRepositoryImpl::getLoginHistory() {
    return m_local.getLoginHistory();
}

QCoro::Task<> AuthRepositoryImpl::setLoginHistory(const LoginHistoryEntity& history) {
    return m_local.setLoginHistory(history);
}
