/*
 * Creates a chat assistant by forwarding to ChatAssistantRepository::createChatAssistant, with no
 * validation of input here.
 */
#pragma once

#include "feature/domain/repositories/chat_assistant_repository.h"
#include "feature/domain/usecases/use_case.h"

class CreateChatAssistantUseCase
    : public ForwardingUseCase<&ChatAssistantRepository::createChatAssistant> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
