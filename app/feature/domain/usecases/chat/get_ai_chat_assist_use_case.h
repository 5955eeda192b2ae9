/*
 * Fetches AI chat assistance by forwarding to ChatRepository::getAIChatAssist, with no processing
 * here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetAIChatAssistUseCase : public ForwardingUseCase<&ChatRepository::getAIChatAssist> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
