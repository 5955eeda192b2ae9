#pragma once

#include "core/abstract/request_failure.h"
#include "core/configs/qml/state_holder.h"
#include "cubits/change_password/change_password_state.h"

class ChangePasswordUseCase;
class EndLocalSessionUseCase;
class RequestForgotPasswordUseCase;
class SetPasswordUseCase;

// The one holder of every password request: the signed-in user's change, a password set from
// an activation or reset link, and the request for a reset link. Each goes loading, then
// success or failed; a change or a set removes the stored sign-in before its success.
class ChangePasswordCubit : public PELNARI_CUBIT(ChangePasswordState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChangePasswordCubit, ChangePasswordState)
public:
    struct Services {
        ChangePasswordUseCase& change;
        SetPasswordUseCase& set;
        RequestForgotPasswordUseCase& forgot;
        EndLocalSessionUseCase& endSession;
    };

    explicit ChangePasswordCubit(QObject* parent = nullptr);
    ChangePasswordCubit(Services services, QObject* parent = nullptr);

    Q_INVOKABLE void changePassword(const QString& oldPassword, const QString& newPassword,
                                    const QString& confirmation);
    // `isNew`: an activation link (the account is new), otherwise a reset link.
    Q_INVOKABLE void setPassword(const QString& newPassword, const QString& confirmation,
                                 const QString& token, bool isNew);
    // Leaves the stored sign-in alone.
    Q_INVOKABLE void requestForgotPassword(const QString& email);

private:
    // Any failure ends in the failed state, never a lasting loading one: the backend's text,
    // or the general "problem occurred" text for anything else.
    void fail(const RequestFailure& failure);

    Services m_services;
};
