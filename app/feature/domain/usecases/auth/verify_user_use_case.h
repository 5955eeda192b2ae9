/*
 * Forwards to AuthRepository::verifyUser and leaves the outcome for the caller to judge.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class VerifyUserUseCase : public ForwardingUseCase<&AuthRepository::verifyUser> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
