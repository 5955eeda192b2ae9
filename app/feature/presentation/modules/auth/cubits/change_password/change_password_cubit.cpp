/*
 * Sends password changes, resets by token and forgotten-password requests, and moves the state
 * from loading to success or failed. The first two run through sendThenSignOut() and end the local
 * session; requestForgotPassword() leaves it alone. Failures of all three meet in fail(), which
 * sets the state and shows a toast.
 */
#include "cubits/change_password/change_password_cubit.h"

#include "core/abstract/request_failure.h"
#include "feature/domain/entities/user/change_password_param.h"
#include "feature/domain/entities/user/set_password_param.h"
#include "feature/domain/usecases/account/set_password_use_case.h"
#include "feature/domain/usecases/auth/end_local_session_use_case.h"
#include "feature/domain/usecases/auth/request_forgot_password_use_case.h"
#include "feature/domain/usecases/user/change_password_use_case.h"
#include "flow/auth_texts.h"
#include "flow/forgot_password_form.h"
#include "injection/service_locator.h"

namespace {

// The sign-in ends only after the backend took the new password.
template <typename Param, typename UseCase>
QCoro::Task<> sendThenSignOut(UseCase& useCase, EndLocalSessionUseCase& endSession, Param param) {
    // A refused password throws here, so the next line is skipped and the user stays signed in.
    // `param` lives in the coroutine, while both use cases are references that must outlive it.
    co_await useCase.invoke(param);
    co_await endSession.invoke();
}

} // namespace

ChangePasswordCubit::ChangePasswordCubit(QObject* parent)
    : ChangePasswordCubit(
          Services{di().get<ChangePasswordUseCase>(), di().get<SetPasswordUseCase>(),
                   di().get<RequestForgotPasswordUseCase>(), di().get<EndLocalSessionUseCase>()},
          parent) {}

ChangePasswordCubit::ChangePasswordCubit(Services services, QObject* parent)
    : Cubit(ChangePasswordState{}, parent)
    , m_services(services) {}

// Success is reported by the state alone, without a toast, and only once the session has ended
// too.
void ChangePasswordCubit::changePassword(const QString& oldPassword, const QString& newPassword,
                                         const QString& confirmation) {
    ChangePassWordParam param;
    param.oldPassword = oldPassword;
    param.newPassword = newPassword;
    param.confirmPassword = confirmation;
    emitState(ChangePasswordState::of(ChangePasswordState::loading_));
    // The two awaited steps count as one request, so a failure in either of them reaches fail().
    request(
        sendThenSignOut(m_services.change, m_services.endSession, std::move(param)),
        [this] { emitState(ChangePasswordState::of(ChangePasswordState::success)); },
        [this](const RequestFailure& failure) { fail(failure); });
}

// `token` and `isNew` are passed on as given; otherwise this follows the same path as
// changePassword(), with a toast added on success.
void ChangePasswordCubit::setPassword(const QString& newPassword, const QString& confirmation,
                                      const QString& token, bool isNew) {
    SetPasswordParam param;
    param.newPassword = newPassword;
    param.confirmPassword = confirmation;
    param.token = token;
    param.isNew = isNew;
    emitState(ChangePasswordState::of(ChangePasswordState::loading_));
    request(
        sendThenSignOut(m_services.set, m_services.endSession, std::move(param)),
        [this] {
            // The toast first: the success closes the page that asked.
            emitEffect(Effect::toastSuccess(auth_texts::text("auth_password_saved")));
            emitState(ChangePasswordState::of(ChangePasswordState::success));
        },
        [this](const RequestFailure& failure) { fail(failure); });
}

void ChangePasswordCubit::requestForgotPassword(const QString& email) {
    emitState(ChangePasswordState::of(ChangePasswordState::loading_));
    request(
        m_services.forgot.invoke(email),
        [this](const QString&) {
            // The toast goes out before the success state, in the same order as in setPassword().
            // The reply's text is not used.
            emitEffect(Effect::toastSuccess(auth_texts::text("auth_reset_requested")));
            emitState(ChangePasswordState::of(ChangePasswordState::success));
        },
        [this](const RequestFailure& failure) { fail(failure); });
}

void ChangePasswordCubit::fail(const RequestFailure& failure) {
    // The backend's words are shown only for an expected failure that has some. An unexpected one,
    // or an expected one with an empty message, gets the general text, so the state does not carry
    // an empty message from the failure.
    const QString text = failure.expected && !failure.message.isEmpty()
                             ? failure.message
                             : auth_texts::problemOccurred();
    emitState(ChangePasswordState{ChangePasswordState::failed_, text});
    // Only the toast passes through failureText(); the state keeps the text as chosen above.
    emitEffect(Effect::toastError(ForgotPasswordForm::failureText(text)));
}
