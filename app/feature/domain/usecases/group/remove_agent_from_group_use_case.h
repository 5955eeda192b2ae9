/*
 * Takes an agent out of a group through GroupRepository::removeAgentFromGroup; the group's
 * deletion is separate.
 */
#pragma once

#include "feature/domain/repositories/group_repository.h"
#include "feature/domain/usecases/use_case.h"

class RemoveAgentFromGroupUseCase
    : public ForwardingUseCase<&GroupRepository::removeAgentFromGroup> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
