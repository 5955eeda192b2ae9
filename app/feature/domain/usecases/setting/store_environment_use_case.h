/*
 * Hands its arguments to the environment repository's storeEnvironment, whose task the caller must
 * await itself.
 */
#pragma once

#include "feature/domain/repositories/environment_repository.h"
#include "feature/domain/usecases/use_case.h"

class StoreEnvironmentUseCase : public ForwardingUseCase<&EnvironmentRepository::storeEnvironment> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
