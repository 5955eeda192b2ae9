/*
 * Updates a view by forwarding to ChatRepository::updateView and adds no step itself.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateMyViewUseCase : public ForwardingUseCase<&ChatRepository::updateView> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
