/*
 * Adds a group by forwarding to GroupRepository::addGroup, with no duplicate check here.
 */
#pragma once

#include "feature/domain/repositories/group_repository.h"
#include "feature/domain/usecases/use_case.h"

class AddGroupUseCase : public ForwardingUseCase<&GroupRepository::addGroup> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
