/*
 * Calls the user repository's finishOnBoarding, which takes no arguments, so invoke() accepts
 * NoParams.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class FinishOnBoardingUseCase : public NoParamsUseCase<&UserRepository::finishOnBoarding> {
public:
    using NoParamsUseCase::NoParamsUseCase;
};
