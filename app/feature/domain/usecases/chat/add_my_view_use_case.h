/*
 * Adds a view by forwarding to ChatRepository::addMyView, with no validation here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class AddMyViewUseCase : public ForwardingUseCase<&ChatRepository::addMyView> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
