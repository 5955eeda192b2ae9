/*
 * Forwards to AuthRepository::logout; endLocalSession is a separate call not made here.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class LogoutUserUseCase : public ForwardingUseCase<&AuthRepository::logout> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
