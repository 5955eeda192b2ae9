/*
 * Saves a failed message through ChatRepository::saveFailedMessage; sending it again is separate.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class SaveFailedMessageUseCase : public ForwardingUseCase<&ChatRepository::saveFailedMessage> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
