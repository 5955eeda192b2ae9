#pragma once

#include "feature/domain/entities/user/user_entity.h"

#include <QCoro/QCoroTask>
#include <optional>

class StoreUserUseCase;
class VerifyUserUseCase;

// Asks the backend for the signed-in user ("auth/verify") and stores what it sends as the
// cached user, waiting for the write. A reply without a user object is no user (nothing is
// stored); every other failure passes on.
QCoro::Task<std::optional<UserEntity>> verifyAndStoreUser(VerifyUserUseCase& verify,
                                                          StoreUserUseCase& storeUser);
