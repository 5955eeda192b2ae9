/*
 * Starts the global chat sync through ChatRepository::syncChatGlobal; monitoring it is separate.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class SyncChatGlobalUseCase : public ForwardingUseCase<&ChatRepository::syncChatGlobal> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
