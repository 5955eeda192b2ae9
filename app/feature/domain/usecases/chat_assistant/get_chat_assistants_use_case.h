/*
 * Fetches chat assistants by forwarding to ChatAssistantRepository::getChatAssistants; details
 * have their own use case.
 */
#pragma once

#include "feature/domain/repositories/chat_assistant_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetChatAssistantsUseCase
    : public ForwardingUseCase<&ChatAssistantRepository::getChatAssistants> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
