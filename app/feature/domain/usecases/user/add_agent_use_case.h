/*
 * Forwards to the user repository's addAgent; repeated calls are not filtered out here.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class AddAgentUseCase : public ForwardingUseCase<&UserRepository::addAgent> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
