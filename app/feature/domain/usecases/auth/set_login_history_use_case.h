/*
 * Forwards to AuthRepository::setLoginHistory, the writing counterpart of the getLoginHistory use
 * case.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class SetLoginHistoryUseCase : public ForwardingUseCase<&AuthRepository::setLoginHistory> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
