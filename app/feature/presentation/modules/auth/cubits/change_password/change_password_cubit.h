#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/change_password/change_password_state.h"

class RequestForgotPasswordUseCase;

// The password state holder. Here: the request for a password-reset link.
class ChangePasswordCubit : public PELNARI_CUBIT(ChangePasswordState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChangePasswordCubit, ChangePasswordState)
public:
    explicit ChangePasswordCubit(QObject* parent = nullptr);
    explicit ChangePasswordCubit(RequestForgotPasswordUseCase& forgot, QObject* parent = nullptr);

    // Loading, then success, or failed with the backend's text; any other failure fails with
    // the general "problem occurred" text, so the form never stays busy.
    Q_INVOKABLE void requestForgotPassword(const QString& email);

private:
    RequestForgotPasswordUseCase& m_forgot;
};
