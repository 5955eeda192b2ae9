/*
 * Forwards to AuthRepository::storeUser, which is a different call from storeSignIn.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class StoreUserUseCase : public ForwardingUseCase<&AuthRepository::storeUser> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
