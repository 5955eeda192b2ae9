/*
 * Forwards a forgotten password request to AuthRepository::requestForgotPassword, with no input
 * check here.
 */
#pragma once

#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/usecases/use_case.h"

class RequestForgotPasswordUseCase
    : public ForwardingUseCase<&AuthRepository::requestForgotPassword> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
