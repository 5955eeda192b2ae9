#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/login/login_state.h"

class CrashReporter;
class EndLocalSessionUseCase;
class LoginUserUseCase;
class SaveFCMTokenUseCase;
class SetLoginHistoryUseCase;
class StoreSignInUseCase;

// Signs in: the backend's sign-in, then the session, the user and a new device id stored in
// that order, the device registered with the backend, the crash reporter's user and the
// e-mail remembered for the next sign-in. A device registration that fails deletes the stored
// session again, so a failed sign-in leaves nobody signed in. Success opens the migration
// wait (a new tenant, no new-tenant flag or no user) or the home frame; a failure is an error
// toast. A sign-in the secure store refused to keep goes on for this run, with a toast that
// says so. One sign-in runs at a time.
class LoginCubit : public PELNARI_CUBIT(LoginState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(LoginCubit, LoginState)
public:
    struct Services {
        LoginUserUseCase& login;
        StoreSignInUseCase& storeSignIn;
        SaveFCMTokenUseCase& saveToken;
        EndLocalSessionUseCase& endSession;
        SetLoginHistoryUseCase& setHistory;
        CrashReporter& crashReporter;
    };

    explicit LoginCubit(QObject* parent = nullptr);
    LoginCubit(Services services, QObject* parent = nullptr);

    // E-mail and password as typed (not trimmed). Ignored while a sign-in runs.
    Q_INVOKABLE void postLogin(const QString& email, const QString& password);

    // The page that follows a sign-in with this reply's user.
    static QString routeAfterSignIn(const std::optional<UserEntity>& user);

private:
    Services m_services;
};
