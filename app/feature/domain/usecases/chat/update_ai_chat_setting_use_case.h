/*
 * Writes the AI chat setting through ChatRepository::updateAIChatSetting, with no check of values
 * here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateAIChatSettingUseCase : public ForwardingUseCase<&ChatRepository::updateAIChatSetting> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
