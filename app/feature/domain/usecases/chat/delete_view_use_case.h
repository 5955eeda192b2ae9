/*
 * Deletes a view by forwarding to ChatRepository::deleteView and adds no step itself.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteViewUseCase : public ForwardingUseCase<&ChatRepository::deleteView> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
