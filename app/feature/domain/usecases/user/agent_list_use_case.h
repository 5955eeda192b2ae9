/*
 * Forwards to the user repository's getAgents; paging and search travel in the argument.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class AgentListUseCase : public ForwardingUseCase<&UserRepository::getAgents> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
