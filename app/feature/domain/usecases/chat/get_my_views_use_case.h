/*
 * Fetches views by forwarding to ChatRepository::getMyViews and returns them without filtering
 * here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetMyViewsUseCase : public ForwardingUseCase<&ChatRepository::getMyViews> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
