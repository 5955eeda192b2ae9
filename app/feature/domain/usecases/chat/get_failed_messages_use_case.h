/*
 * Reads failed messages through ChatRepository::getFailedMessages; saving, replacing and deleting
 * them are separate.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetFailedMessagesUseCase : public ForwardingUseCase<&ChatRepository::getFailedMessages> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
