/*
 * Fetches the channel issue total by forwarding to ChannelRepository::getTotalChannelIssue, with
 * no counting here.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetTotalChannelIssueUseCase
    : public ForwardingUseCase<&ChannelRepository::getTotalChannelIssue> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
