/*
 * Fetches groups despite its verbless name, since it forwards to GroupRepository::getGroups.
 */
#pragma once

#include "feature/domain/repositories/group_repository.h"
#include "feature/domain/usecases/use_case.h"

class AgentGroupUseCase : public ForwardingUseCase<&GroupRepository::getGroups> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
