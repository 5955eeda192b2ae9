/*
 * Forwards to the user repository's resendEmailVerificationAgent and returns its task without a
 * coroutine frame of its own.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class ResendEmailVerificationAgentUseCase
    : public ForwardingUseCase<&UserRepository::resendEmailVerificationAgent> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
