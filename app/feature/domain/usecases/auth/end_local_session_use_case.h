/*
 * Ends the local session through AuthRepository::endLocalSession, a separate call from logout.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class EndLocalSessionUseCase : public ForwardingUseCase<&AuthRepository::endLocalSession> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
