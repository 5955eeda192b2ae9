/*
 * Fetches conversations by forwarding to ChatRepository::getConversationList; any order comes from
 * the repository.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetConversationListUseCase : public ForwardingUseCase<&ChatRepository::getConversationList> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
