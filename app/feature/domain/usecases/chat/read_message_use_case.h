/*
 * Forwards to ChatRepository::readMessage; its opposite, unreadMessage, has a use case too.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class ReadMessageUseCase : public ForwardingUseCase<&ChatRepository::readMessage> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
