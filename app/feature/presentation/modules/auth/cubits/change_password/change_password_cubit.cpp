#include "cubits/change_password/change_password_cubit.h"

#include "feature/domain/usecases/auth/request_forgot_password_use_case.h"
#include "flow/auth_texts.h"
#include "injection/service_locator.h"

ChangePasswordCubit::ChangePasswordCubit(QObject* parent)
    : ChangePasswordCubit(di().get<RequestForgotPasswordUseCase>(), parent) {}

ChangePasswordCubit::ChangePasswordCubit(RequestForgotPasswordUseCase& forgot, QObject* parent)
    : Cubit(ChangePasswordState{}, parent)
    , m_forgot(forgot) {}

void ChangePasswordCubit::requestForgotPassword(const QString& email) {
    emitState(ChangePasswordState::of(ChangePasswordState::loading_));
    request(
        m_forgot.invoke(email),
        [this](const QString&) {
            emitState(ChangePasswordState::of(ChangePasswordState::success));
        },
        [this](const RequestFailure& failure) {
            emitState(ChangePasswordState{ChangePasswordState::failed_,
                                          failure.expected ? failure.message
                                                           : auth_texts::problemOccurred()});
        });
}
