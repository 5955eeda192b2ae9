/*
 * Hands its arguments to the environment repository's getStoredEnvironment and returns that task
 * as it is.
 */
#pragma once

#include "feature/domain/repositories/environment_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetStoredEnvironmentUseCase
    : public ForwardingUseCase<&EnvironmentRepository::getStoredEnvironment> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
