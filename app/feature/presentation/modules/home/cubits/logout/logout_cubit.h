#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/logout/logout_state.h"

class EndLocalSessionUseCase;
class LogoutUserUseCase;

// Signs the user out: tells the backend and deletes the session on this machine. When that
// fails in any way the local session is deleted all the same, so the next start shows the
// sign-in page; screens leave for the sign-in page on either end state.
class LogoutCubit : public PELNARI_CUBIT(LogoutState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(LogoutCubit, LogoutState)
public:
    explicit LogoutCubit(QObject* parent = nullptr);
    LogoutCubit(LogoutUserUseCase& logout, EndLocalSessionUseCase& endSession,
                QObject* parent = nullptr);

    Q_INVOKABLE void logout();

private:
    LogoutUserUseCase& m_logout;
    EndLocalSessionUseCase& m_endSession;
};
