/*
 * Updates a group by forwarding to GroupRepository::updateGroup and adds no step itself.
 */
#pragma once

#include "feature/domain/repositories/group_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateGroupUseCase : public ForwardingUseCase<&GroupRepository::updateGroup> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
