/*
 * Forwards to the user repository's updateProfile; the repository is held by reference, not owned.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateProfileUseCase : public ForwardingUseCase<&UserRepository::updateProfile> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
