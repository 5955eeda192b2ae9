/*
 * Deletes a failed message through ChatRepository::deleteFailedMessage; sent messages go through
 * DeleteMessageUseCase.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteMessageLocalUseCase : public ForwardingUseCase<&ChatRepository::deleteFailedMessage> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
