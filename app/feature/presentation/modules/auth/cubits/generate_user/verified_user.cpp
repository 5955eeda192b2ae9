/*
 * Verifies the signed-in user and writes the answer to the cache before handing it to the caller,
 * so whoever awaits it can rely on the stored copy being written.
 */
#include "cubits/generate_user/verified_user.h"

#include "core/exceptions/json_type_error.h"
#include "feature/domain/usecases/auth/store_user_use_case.h"
#include "feature/domain/usecases/auth/verify_user_use_case.h"

QCoro::Task<std::optional<UserEntity>> verifyAndStoreUser(VerifyUserUseCase& verify,
                                                          StoreUserUseCase& storeUser) {
    std::optional<UserEntity> user;
    // A type error on another key is rethrown, so a malformed user fails the request instead of
    // passing as no user.
    try {
        user = co_await verify.invoke();
    } catch (const JsonTypeError& error) {
        // "data" absent, null or not an object: the backend sent no user.
        if (error.key() != QLatin1String("data"))
            throw;
    }
    if (user)
        co_await storeUser.invoke(*user);
    co_return user;
}
