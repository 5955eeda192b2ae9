/*
 * Forwards to ChannelRepository::syncTtsStoresIssue; reading the issues is left to a separate use
 * case.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

class SyncTtsStoresIssueUseCase : public ForwardingUseCase<&ChannelRepository::syncTtsStoresIssue> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
