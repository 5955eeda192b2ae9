/*
 * Keeps the signed-in user up to date for the screens that show it. Each verification goes through
 * loading to has-data or failed, and the user is held twice: in the state for QML and in `m_user`,
 * which outlives the state changes and backs `currentUser()`.
 */
#include "cubits/verify_user/verify_user_cubit.h"

#include "cubits/generate_user/verified_user.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/usecases/auth/store_user_use_case.h"
#include "feature/domain/usecases/auth/verify_user_use_case.h"
#include "flow/auth_texts.h"
#include "injection/service_locator.h"

VerifyUserCubit::VerifyUserCubit(QObject* parent)
    : VerifyUserCubit(di().get<VerifyUserUseCase>(), di().get<StoreUserUseCase>(),
                      di().get<AccountHelper>(), parent) {}

VerifyUserCubit::VerifyUserCubit(VerifyUserUseCase& verify, StoreUserUseCase& storeUser,
                                 AccountHelper& account, QObject* parent)
    : Cubit(VerifyUserState{}, parent)
    , m_verify(verify)
    , m_storeUser(storeUser)
    , m_account(account) {
    // Starts the first verification at once, so a new cubit is already loading when its maker gets
    // it.
    verifyUser();
}

void VerifyUserCubit::verifyUser() {
    emitState(VerifyUserState::of(VerifyUserState::loading_));
    request(
        verifyAndStoreUser(m_verify, m_storeUser),
        [this](std::optional<UserEntity> user) {
            // When the backend sends no user, the state's user is empty but `m_user` keeps the
            // former one. It is also set before the state goes out, so a listener that calls
            // `currentUser()` sees the new user.
            if (user)
                m_user = user;
            emitState(VerifyUserState{VerifyUserState::hasData, std::move(user), QString()});
        },
        [this](const RequestFailure& failure) {
            // Replaces the former user even when the cache is empty, so `currentUser()` and the
            // failed state agree.
            m_user = m_account.user();
            const QString text = failure.expected ? failure.message : auth_texts::problemOccurred();
            emitState(VerifyUserState{VerifyUserState::failed, m_user, text});
        });
}
