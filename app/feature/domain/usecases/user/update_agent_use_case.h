/*
 * Forwards to the user repository's editAgent, so a signature change there changes invoke().
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateAgentUseCase : public ForwardingUseCase<&UserRepository::editAgent> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
