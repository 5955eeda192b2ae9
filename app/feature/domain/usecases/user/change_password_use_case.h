/*
 * Forwards to the user repository's changePassword, leaving checks of the input to others.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class ChangePasswordUseCase : public ForwardingUseCase<&UserRepository::changePassword> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
