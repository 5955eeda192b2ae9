/*
 * Adds a tag by forwarding to ChatRepository::addTag, unvalidated here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class AddTagUseCase : public ForwardingUseCase<&ChatRepository::addTag> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
