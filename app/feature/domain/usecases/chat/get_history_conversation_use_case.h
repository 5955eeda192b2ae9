/*
 * Fetches a conversation's history by forwarding to ChatRepository::getHistoryConversation, with
 * no merging or sorting here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetHistoryConversationUseCase
    : public ForwardingUseCase<&ChatRepository::getHistoryConversation> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
