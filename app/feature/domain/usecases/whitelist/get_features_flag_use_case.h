/*
 * Forwards to the flag repository's getFeatureFlag and asks it anew on every call.
 */
#pragma once

#include "feature/domain/repositories/flag_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetFeaturesFlagUseCase : public ForwardingUseCase<&FlagRepository::getFeatureFlag> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
