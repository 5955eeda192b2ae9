/*
 * Carries out a sign-in as one chain of awaited steps and reports its end as a state plus effects.
 * `postLogin` starts the `signIn` coroutine, which returns a `SignInOutcome` for a reply that was
 * read, with or without a token, and throws when a step fails. The success callback therefore
 * handles both a refusal and a real sign-in, and the failure callback handles what was thrown.
 * `registerDevice` undoes the stored session when the backend does not accept the device.
 */
#include "cubits/login/login_cubit.h"

#include "core/constants/route_names.h"
#include "core/services/crash/crash_reporter.h"
#include "core/utils/time_uuid.h"
#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/login_history_entity.h"
#include "feature/domain/entities/user/login_param.h"
#include "feature/domain/entities/user/stored_sign_in.h"
#include "feature/domain/entities/user/user_save_fcm_token_param.h"
#include "feature/domain/usecases/auth/end_local_session_use_case.h"
#include "feature/domain/usecases/auth/login_user_use_case.h"
#include "feature/domain/usecases/auth/save_fcm_token_use_case.h"
#include "feature/domain/usecases/auth/set_login_history_use_case.h"
#include "feature/domain/usecases/auth/store_sign_in_use_case.h"
#include "flow/auth_texts.h"
#include "injection/service_locator.h"

#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcSignIn, "pelnari.signin")

namespace {

// The defaults describe a refused sign-in; `remembered` matters only when `signedIn` is true.
struct SignInOutcome {
    bool signedIn = false;
    std::optional<UserEntity> user;
    // The reply's text when it carried no token.
    QString message;
    // False when the secure store refused the session: it ends with this run.
    bool remembered = true;
};

// Runs after the session has been stored, which is why a failure has to end that session before it
// is passed on. The parameters are taken by value, so they live in the coroutine's frame across
// its suspensions.
QCoro::Task<> registerDevice(LoginCubit::Services services, UserSaveFCMTokenParam param) {
    std::exception_ptr error;
    try {
        co_await services.saveToken.invoke(param);
    } catch (...) {
        // The error is kept for later because `co_await` is not allowed inside a catch handler.
        error = std::current_exception();
    }
    if (!error)
        co_return;
    // The failure is shown as a failed sign-in: nothing of the session may stay behind.
    try {
        // An error from this clean-up is swallowed so that the caller gets the registration error,
        // which is the real cause.
        co_await services.endSession.invoke();
    } catch (...) {
    }
    std::rethrow_exception(error);
}

QCoro::Task<SignInOutcome> signIn(LoginCubit::Services services, LoginParam param) {
    const LoginEntity reply = co_await services.login.invoke(param);
    // A reply without a token is a refusal, not an exception: nothing has been stored yet, so
    // there is nothing to undo.
    if (!reply.token)
        co_return SignInOutcome{false, std::nullopt, reply.message};

    // This platform has no push token; the device id alone registers the device.
    StoredSignIn stored;
    stored.token = *reply.token;
    stored.refreshToken = reply.refreshToken;
    stored.user = reply.data;
    // Made anew for each sign-in; the same value is stored and sent to the backend below, so the
    // two must not be generated separately.
    stored.deviceId = timeBasedUuid();
    // A false result does not stop the sign-in; it is only carried along to the outcome.
    const bool remembered = co_await services.storeSignIn.invoke(stored);
    UserSaveFCMTokenParam device;
    // A reply can hold a token but no user; the device is then registered with user id -1.
    device.userId = reply.data ? reply.data->userId : -1;
    device.deviceId = stored.deviceId;
    co_await registerDevice(services, device);

    // Without a user there is no id to report and no e-mail to remember, so both steps are
    // skipped.
    if (reply.data) {
        const CrashReportUser reportedUser{QString::number(reply.data->userId), reply.data->email,
                                           reply.data->name};
        co_await services.crashReporter.setUser(reportedUser);
        LoginHistoryEntity history;
        history.email = reply.data->email;
        co_await services.setHistory.invoke(history);
    }
    co_return SignInOutcome{true, reply.data, QString(), remembered};
}

} // namespace

LoginCubit::LoginCubit(QObject* parent)
    : LoginCubit(Services{di().get<LoginUserUseCase>(), di().get<StoreSignInUseCase>(),
                          di().get<SaveFCMTokenUseCase>(), di().get<EndLocalSessionUseCase>(),
                          di().get<SetLoginHistoryUseCase>(), di().get<CrashReporter>()},
                 parent) {}

LoginCubit::LoginCubit(Services services, QObject* parent)
    : Cubit(LoginState{}, parent)
    , m_services(services) {}

// An unset flag is not equal to false, so it goes to the migration page just like true or a
// missing user. For example, a user with the flag false gets the home page, and one with no flag
// gets the migration page.
QString LoginCubit::routeAfterSignIn(const std::optional<UserEntity>& user) {
    // Only a user whom the backend marks as an existing tenant goes straight home.
    if (user && user->isNewTenant == false)
        return route_names::homePage();
    return route_names::migrationPage();
}

void LoginCubit::postLogin(const QString& email, const QString& password) {
    // The loading state set below is the guard: a second tap before the outcome arrives finds it
    // and returns, so no second device id is made or stored.
    if (state().loading())
        return;
    emitState(LoginState::of(LoginState::loading_));
    LoginParam param;
    param.email = email;
    param.password = password;
    request(
        signIn(m_services, param),
        [this](SignInOutcome outcome) {
            if (!outcome.signedIn) {
                qCInfo(lcSignIn).noquote() << "sign-in refused:" << outcome.message;
                // The same text goes into the state and into the toast.
                emitState(LoginState{LoginState::failed, std::nullopt, outcome.message});
                emitEffect(Effect::toastError(outcome.message));
                return;
            }
            // Must be worked out before the state is built, since the user is moved out of the
            // outcome there.
            const QString route = routeAfterSignIn(outcome.user);
            qCInfo(lcSignIn).noquote()
                << "signed in as user" << (outcome.user ? outcome.user->userId : -1) << "->"
                << route;
            // Shown over the next page: the sign-in goes on all the same.
            if (!outcome.remembered)
                emitEffect(Effect::toastInfo(auth_texts::text("auth_sign_in_not_kept")));
            // The success state comes before the navigation, so the state is already final when
            // the page change is asked for.
            emitState(LoginState{LoginState::success, std::move(outcome.user), QString()});
            emitEffect(Effect::navigate(route));
        },
        [this](const RequestFailure& failure) {
            // Text of an unexpected failure is not shown to the user; a general one replaces it.
            const QString text = failure.expected ? failure.message : auth_texts::problemOccurred();
            emitState(LoginState{LoginState::failed, std::nullopt, text});
            emitEffect(Effect::toastError(text));
        });
}
