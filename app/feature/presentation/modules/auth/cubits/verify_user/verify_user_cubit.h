#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/verify_user/verify_user_state.h"

class AccountHelper;
class StoreUserUseCase;
class VerifyUserUseCase;

// The signed-in user as the backend last confirmed it, for the screens that show the user.
// It verifies once when made and again on request; a failure falls back on the cached user.
class VerifyUserCubit : public PELNARI_CUBIT(VerifyUserState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(VerifyUserCubit, VerifyUserState)
public:
    explicit VerifyUserCubit(QObject* parent = nullptr);
    VerifyUserCubit(VerifyUserUseCase& verify, StoreUserUseCase& storeUser, AccountHelper& account,
                    QObject* parent = nullptr);

    Q_INVOKABLE void verifyUser();
    // The user of the last verification (the cached one after a failure).
    const std::optional<UserEntity>& currentUser() const { return m_user; }

private:
    VerifyUserUseCase& m_verify;
    StoreUserUseCase& m_storeUser;
    AccountHelper& m_account;
    std::optional<UserEntity> m_user;
};
