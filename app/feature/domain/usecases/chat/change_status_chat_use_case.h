/*
 * Changes a chat's status through ChatRepository::changeStatusChat and adds no step itself.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class ChangeStatusChatUseCase : public ForwardingUseCase<&ChatRepository::changeStatusChat> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
