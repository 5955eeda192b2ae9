/*
 * Deletes a chat assistant by forwarding to ChatAssistantRepository::deleteChatAssistant, with no
 * confirmation step here.
 */
#pragma once

#include "feature/domain/repositories/chat_assistant_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteChatAssistantUseCase
    : public ForwardingUseCase<&ChatAssistantRepository::deleteChatAssistant> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
