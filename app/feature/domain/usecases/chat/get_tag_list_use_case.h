/*
 * Fetches tags by forwarding to ChatRepository::getTagList, with no sorting or filtering here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetTagListUseCase : public ForwardingUseCase<&ChatRepository::getTagList> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
