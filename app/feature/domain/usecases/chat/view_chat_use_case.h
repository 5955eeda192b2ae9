/*
 * Forwards to ChatRepository::viewChat, a separate call from readChats and readMessage.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class ViewChatUseCase : public ForwardingUseCase<&ChatRepository::viewChat> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
