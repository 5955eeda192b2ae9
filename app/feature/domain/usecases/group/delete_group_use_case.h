/*
 * Deletes a group through GroupRepository::deleteGroup; deleting several has its own use case.
 */
#pragma once

#include "feature/domain/repositories/group_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteGroupUseCase : public ForwardingUseCase<&GroupRepository::deleteGroup> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
