/*
 * Forwards to ChannelRepository::getTtsStoresIssue and, unlike the getStoresIssue use case, uses
 * the parameter-taking base.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetTtsStoresIssueUseCase : public ForwardingUseCase<&ChannelRepository::getTtsStoresIssue> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
