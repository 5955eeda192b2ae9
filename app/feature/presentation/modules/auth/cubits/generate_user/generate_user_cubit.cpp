/*
 * Publishes where start-up should go for the signed-in user. `getUser` answers at once from the
 * local account, while `verifyUser` waits for the backend and refreshes the stored user on the
 * way. `finishOnBoarding` reports back to the backend without changing the state unless it fails.
 * All failures of the two requests end in `fail`.
 */
#include "cubits/generate_user/generate_user_cubit.h"

#include "cubits/generate_user/verified_user.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/usecases/auth/store_user_use_case.h"
#include "feature/domain/usecases/auth/verify_user_use_case.h"
#include "feature/domain/usecases/user/finish_on_boarding_use_case.h"
#include "injection/service_locator.h"

GenerateUserCubit::GenerateUserCubit(QObject* parent)
    : GenerateUserCubit(di().get<FinishOnBoardingUseCase>(), di().get<VerifyUserUseCase>(),
                        di().get<StoreUserUseCase>(), di().get<AccountHelper>(), parent) {}

GenerateUserCubit::GenerateUserCubit(FinishOnBoardingUseCase& finish, VerifyUserUseCase& verify,
                                     StoreUserUseCase& storeUser, AccountHelper& account,
                                     QObject* parent)
    : Cubit(GenerateUserState{}, parent)
    , m_finish(finish)
    , m_verify(verify)
    , m_storeUser(storeUser)
    , m_account(account) {}

// Both states are emitted within this one call, as the cached user is read without waiting.
void GenerateUserCubit::getUser() {
    emitState(GenerateUserState::of(GenerateUserState::loading_));
    GenerateUserState next = GenerateUserState::of(GenerateUserState::success);
    next.user = m_account.user();
    emitState(std::move(next));
}

void GenerateUserCubit::verifyUser() {
    emitState(GenerateUserState::of(GenerateUserState::loading_));
    request(
        verifyAndStoreUser(m_verify, m_storeUser),
        [this](std::optional<UserEntity> user) {
            // Only a flag that is set to true counts: no user, an unset flag or false all lead
            // home. Sign-in treats an unset flag the other way and opens the migration page.
            const bool newTenant = user && user->isNewTenant == true;
            emitState(GenerateUserState::of(newTenant ? GenerateUserState::onBoarding
                                                      : GenerateUserState::onHome));
        },
        [this](const RequestFailure& failure) { fail(failure); });
}

void GenerateUserCubit::finishOnBoarding() {
    // Uses its own lane, separate from the request in `verifyUser`. No loading state is emitted,
    // so the page keeps the state it has.
    request(
        m_finishing, m_finish.invoke(), [](auto&&...) {},
        [this](const RequestFailure& failure) { fail(failure); });
}

void GenerateUserCubit::fail(const RequestFailure& failure) {
    GenerateUserState next = GenerateUserState::of(GenerateUserState::failed);
    // The text is passed on as it came, with no general text put in its place; `serverFailure`
    // lets the reader of the state tell the two cases apart.
    next.message = failure.message;
    next.serverFailure = failure.expected;
    next.statusCode = failure.statusCode;
    emitState(std::move(next));
}
