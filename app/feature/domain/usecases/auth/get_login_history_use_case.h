/*
 * Fetches the login history by forwarding to AuthRepository::getLoginHistory, with no filtering
 * here.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetLoginHistoryUseCase : public ForwardingUseCase<&AuthRepository::getLoginHistory> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
