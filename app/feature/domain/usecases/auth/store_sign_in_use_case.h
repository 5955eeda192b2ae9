/*
 * Forwards to AuthRepository::storeSignIn, which is a different call from storeUser.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class StoreSignInUseCase : public ForwardingUseCase<&AuthRepository::storeSignIn> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
