/*
 * Hands its arguments to the user repository's getUserSettings and returns that task unawaited.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetSettingsUseCase : public ForwardingUseCase<&UserRepository::getUserSettings> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
