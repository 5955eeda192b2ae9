/*
 * Deletes a tag by forwarding to ChatRepository::deleteTag, without checking whether it is used.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteTagUseCase : public ForwardingUseCase<&ChatRepository::deleteTag> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
