/*
 * Sends a message to the AI through ChatAssistantRepository::sendMessageToAI, not through the
 * ChatRepository.
 */
#pragma once

#include "feature/domain/repositories/chat_assistant_repository.h"
#include "feature/domain/usecases/use_case.h"

class SendMessageToAIUseCase : public ForwardingUseCase<&ChatAssistantRepository::sendMessageToAI> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
