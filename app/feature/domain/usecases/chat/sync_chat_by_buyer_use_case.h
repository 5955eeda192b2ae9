/*
 * Syncs chats for a buyer through ChatRepository::syncChatByBuyer; the global sync is separate.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class SyncChatByBuyerUseCase : public ForwardingUseCase<&ChatRepository::syncChatByBuyer> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
