/*
 * Forwards to the user repository's deleteAgents, whose signature fixes what invoke() accepts.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteAgentUseCase : public ForwardingUseCase<&UserRepository::deleteAgents> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
