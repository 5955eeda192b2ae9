/*
 * Fetches one chat assistant's details through ChatAssistantRepository::getDetailChatAssistant;
 * the list has its own use case.
 */
#pragma once

#include "feature/domain/repositories/chat_assistant_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetDetailChatAssistantUseCase
    : public ForwardingUseCase<&ChatAssistantRepository::getDetailChatAssistant> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
