/*
 * Forwards a login to AuthRepository::login and adds no checks here.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class LoginUserUseCase : public ForwardingUseCase<&AuthRepository::login> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
