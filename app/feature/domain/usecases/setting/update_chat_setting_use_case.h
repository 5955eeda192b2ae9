/*
 * Forwards to the user repository's updateChatSetting; the repository must outlive the use case.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateChatSettingUseCase : public ForwardingUseCase<&UserRepository::updateChatSetting> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
