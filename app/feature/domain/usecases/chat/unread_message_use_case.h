/*
 * Forwards to ChatRepository::unreadMessage, the opposite of the readMessage use case.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class UnreadMessageUseCase : public ForwardingUseCase<&ChatRepository::unreadMessage> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
