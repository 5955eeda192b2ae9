/*
 * Forwards to ChatRepository::readChats, a different call from the readMessage use case's.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class ReadChatsUseCase : public ForwardingUseCase<&ChatRepository::readChats> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
