/*
 * Replaces a failed message in one repository call, ChatRepository::replaceFailedMessage, not a
 * delete and save.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class ReplaceFailedMessageUseCase
    : public ForwardingUseCase<&ChatRepository::replaceFailedMessage> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
