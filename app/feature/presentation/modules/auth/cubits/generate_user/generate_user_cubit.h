#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/generate_user/generate_user_state.h"

class AccountHelper;
class FinishOnBoardingUseCase;
class StoreUserUseCase;
class VerifyUserUseCase;
struct RequestFailure;

// Start-up routing by the signed-in user: the cached user, then the backend's verification
// of it (stored again), which says onboarding (a new tenant) or home.
class GenerateUserCubit : public PELNARI_CUBIT(GenerateUserState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(GenerateUserCubit, GenerateUserState)
public:
    explicit GenerateUserCubit(QObject* parent = nullptr);
    GenerateUserCubit(FinishOnBoardingUseCase& finish, VerifyUserUseCase& verify,
                      StoreUserUseCase& storeUser, AccountHelper& account,
                      QObject* parent = nullptr);

    // Loading, then success with the cached user (none when nobody is signed in).
    Q_INVOKABLE void getUser();
    // Loading, then onboarding for a confirmed new tenant, home for anyone else or when the
    // backend sends no user, or failed.
    Q_INVOKABLE void verifyUser();
    // Tells the backend that onboarding is done; only a failure is published.
    Q_INVOKABLE void finishOnBoarding();

private:
    void fail(const RequestFailure& failure);

    FinishOnBoardingUseCase& m_finish;
    VerifyUserUseCase& m_verify;
    StoreUserUseCase& m_storeUser;
    AccountHelper& m_account;
    RequestLane m_finishing;
};
