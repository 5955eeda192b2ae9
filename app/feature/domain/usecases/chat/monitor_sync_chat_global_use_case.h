/*
 * Forwards to ChatRepository::monitorSyncChatGlobal; starting the sync is the separate
 * syncChatGlobal use case.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class MonitorSyncChatGlobalUseCase
    : public ForwardingUseCase<&ChatRepository::monitorSyncChatGlobal> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
