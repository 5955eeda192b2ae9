/*
 * Forwards to AuthRepository::saveFCMToken, leaving all handling of the token to it.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class SaveFCMTokenUseCase : public ForwardingUseCase<&AuthRepository::saveFCMToken> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
