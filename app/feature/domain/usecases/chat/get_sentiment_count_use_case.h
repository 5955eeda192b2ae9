/*
 * Fetches sentiment counts by forwarding to ChatRepository::getSentimentCount, with no counting
 * done here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetSentimentCountUseCase : public ForwardingUseCase<&ChatRepository::getSentimentCount> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
