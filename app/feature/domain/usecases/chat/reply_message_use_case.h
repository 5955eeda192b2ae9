/*
 * Sends a reply through ChatRepository::replyMessageToMarketPlace; storing a failed one is
 * separate.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class ReplyMessageUseCase : public ForwardingUseCase<&ChatRepository::replyMessageToMarketPlace> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
