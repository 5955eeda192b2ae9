/*
 * Forwards to the user repository's updateRingtoneSetting, with argument and result types taken
 * from that method.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateRingtoneSettingUseCase
    : public ForwardingUseCase<&UserRepository::updateRingtoneSetting> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
