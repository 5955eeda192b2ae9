#include "cubits/login/login_cubit.h"

#include "core/constants/route_names.h"
#include "core/services/crash/crash_reporter.h"
#include "core/utils/time_uuid.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/login_history_entity.h"
#include "feature/domain/entities/user/login_param.h"
#include "feature/domain/entities/user/user_save_fcm_token_param.h"
#include "feature/domain/usecases/auth/login_user_use_case.h"
#include "feature/domain/usecases/auth/save_fcm_token_use_case.h"
#include "flow/auth_texts.h"
#include "injection/service_locator.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcSignIn, "pelnari.signin")

namespace {

struct SignInOutcome {
    bool signedIn = false;
    std::optional<UserEntity> user;
    // The reply's text when it carried no token.
    QString message;
};

QString loginUserText(const std::optional<UserEntity>& user) {
    // No user is stored as the JSON text null, which reads back as no user.
    if (!user)
        return QStringLiteral("null");
    return QString::fromUtf8(QJsonDocument(user->toJson()).toJson(QJsonDocument::Compact));
}

QCoro::Task<> registerDevice(SaveFCMTokenUseCase& saveToken, LocalDataSource& local,
                             UserSaveFCMTokenParam param) {
    std::exception_ptr error;
    try {
        co_await saveToken.invoke(param);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error)
        co_return;
    // The failure is shown as a failed sign-in: nothing of the session may stay behind.
    try {
        co_await local.deleteLoginSession();
    } catch (...) {
    }
    std::rethrow_exception(error);
}

QCoro::Task<SignInOutcome> signIn(LoginUserUseCase& login, SaveFCMTokenUseCase& saveToken,
                                  LocalDataSource& local, CrashReporter& crashReporter,
                                  LoginParam param) {
    const LoginEntity reply = co_await login.invoke(param);
    if (!reply.token)
        co_return SignInOutcome{false, std::nullopt, reply.message};

    co_await local.setToken(*reply.token);
    if (reply.refreshToken)
        co_await local.setRefreshToken(*reply.refreshToken);
    // Arguments of awaited calls are named: GCC 12 destroys a temporary argument of a
    // coroutine call twice.
    const QString userText = loginUserText(reply.data);
    co_await local.setUser(userText);

    // This platform has no push token; the device id alone registers the device.
    const QString deviceId = timeBasedUuid();
    co_await local.setWindowsId(deviceId);
    UserSaveFCMTokenParam device;
    device.userId = reply.data ? reply.data->userId : -1;
    device.deviceId = deviceId;
    co_await registerDevice(saveToken, local, device);

    if (reply.data) {
        const CrashReportUser reportedUser{QString::number(reply.data->userId), reply.data->email,
                                           reply.data->name};
        co_await crashReporter.setUser(reportedUser);
        LoginHistoryEntity history;
        history.email = reply.data->email;
        co_await local.setLoginHistory(history);
    }
    co_return SignInOutcome{true, reply.data, QString()};
}

} // namespace

LoginCubit::LoginCubit(QObject* parent)
    : LoginCubit(di().get<LoginUserUseCase>(), di().get<SaveFCMTokenUseCase>(),
                 di().get<LocalDataSource>(), di().get<CrashReporter>(), parent) {}

LoginCubit::LoginCubit(LoginUserUseCase& login, SaveFCMTokenUseCase& saveToken,
                       LocalDataSource& local, CrashReporter& crashReporter, QObject* parent)
    : Cubit(LoginState{}, parent)
    , m_login(login)
    , m_saveToken(saveToken)
    , m_local(local)
    , m_crashReporter(crashReporter) {}

QString LoginCubit::routeAfterSignIn(const std::optional<UserEntity>& user) {
    // Only a user whom the backend marks as an existing tenant goes straight home.
    if (user && user->isNewTenant == false)
        return route_names::homePage();
    return route_names::migrationPage();
}

void LoginCubit::postLogin(const QString& email, const QString& password) {
    if (state().loading())
        return;
    emitState(LoginState::of(LoginState::loading_));
    LoginParam param;
    param.email = email;
    param.password = password;
    request(
        signIn(m_login, m_saveToken, m_local, m_crashReporter, param),
        [this](SignInOutcome outcome) {
            if (!outcome.signedIn) {
                qCInfo(lcSignIn).noquote() << "sign-in refused:" << outcome.message;
                emitState(LoginState{LoginState::failed, std::nullopt, outcome.message});
                emitEffect(Effect::toastError(outcome.message));
                return;
            }
            const QString route = routeAfterSignIn(outcome.user);
            qCInfo(lcSignIn).noquote()
                << "signed in as user" << (outcome.user ? outcome.user->userId : -1) << "->"
                << route;
            emitState(LoginState{LoginState::success, std::move(outcome.user), QString()});
            emitEffect(Effect::navigate(route));
        },
        [this](const RequestFailure& failure) {
            const QString text = failure.expected ? failure.message : auth_texts::problemOccurred();
            emitState(LoginState{LoginState::failed, std::nullopt, text});
            emitEffect(Effect::toastError(text));
        });
}
