#include "cubits/logout/logout_cubit.h"

#include "feature/domain/usecases/auth/end_local_session_use_case.h"
#include "feature/domain/usecases/auth/logout_user_use_case.h"
#include "injection/service_locator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSignOut, "pelnari.signout")

namespace {

QCoro::Task<> signOut(LogoutUserUseCase& logout, EndLocalSessionUseCase& endSession) {
    std::exception_ptr error;
    try {
        co_await logout.invoke();
    } catch (...) {
        error = std::current_exception();
    }
    if (!error)
        co_return;
    // No session may survive a failed sign-out; the failure itself is still reported.
    try {
        co_await endSession.invoke();
    } catch (...) {
    }
    std::rethrow_exception(error);
}

} // namespace

LogoutCubit::LogoutCubit(QObject* parent)
    : LogoutCubit(di().get<LogoutUserUseCase>(), di().get<EndLocalSessionUseCase>(), parent) {}

LogoutCubit::LogoutCubit(LogoutUserUseCase& logout, EndLocalSessionUseCase& endSession,
                         QObject* parent)
    : Cubit(LogoutState{}, parent)
    , m_logout(logout)
    , m_endSession(endSession) {}

void LogoutCubit::logout() {
    emitState(LogoutState{LogoutState::loading_, {}});
    request(
        signOut(m_logout, m_endSession),
        [this] {
            qCInfo(lcSignOut) << "signed out";
            emitState(LogoutState{LogoutState::success, QStringLiteral("Success")});
        },
        [this](const RequestFailure&) {
            emitState(LogoutState{LogoutState::failed, QStringLiteral("Logout Failed")});
        });
}
