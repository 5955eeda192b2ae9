/*
 * Reads the AI chat setting through ChatRepository::getAIChatSetting; updating has its own use
 * case.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetAIChatSettingUseCase : public ForwardingUseCase<&ChatRepository::getAIChatSetting> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
