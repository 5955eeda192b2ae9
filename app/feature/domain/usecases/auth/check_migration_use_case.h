/*
 * Passes its call on to AuthRepository::checkMigration and adds no step itself.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class CheckMigrationUseCase : public ForwardingUseCase<&AuthRepository::checkMigration> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
