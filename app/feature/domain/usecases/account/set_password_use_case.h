/*
 * Passes its call on to AccountRepository::setPassword and adds no step itself.
 */
#pragma once

#include "feature/domain/repositories/account_repository.h"
#include "feature/domain/usecases/use_case.h"

class SetPasswordUseCase : public ForwardingUseCase<&AccountRepository::setPassword> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
