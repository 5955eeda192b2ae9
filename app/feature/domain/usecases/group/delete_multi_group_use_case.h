/*
 * Deletes several groups in one call to GroupRepository::deleteMultipleGroup, with no loop here.
 */
#pragma once

#include "feature/domain/repositories/group_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteMultiGroupUseCase : public ForwardingUseCase<&GroupRepository::deleteMultipleGroup> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
