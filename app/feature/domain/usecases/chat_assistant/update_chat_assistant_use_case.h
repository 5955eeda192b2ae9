/*
 * Updates a chat assistant by forwarding to ChatAssistantRepository::updateChatAssistant, with no
 * comparison to the old one here.
 */
#pragma once

#include "feature/domain/repositories/chat_assistant_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateChatAssistantUseCase
    : public ForwardingUseCase<&ChatAssistantRepository::updateChatAssistant> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
