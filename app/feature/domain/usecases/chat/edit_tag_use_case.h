/*
 * Changes a tag by forwarding to ChatRepository::editTag, unvalidated here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class EditTagUseCase : public ForwardingUseCase<&ChatRepository::editTag> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
