/*
 * Fetches channels by group, forwarding to ChannelRepository::getChannelsByGroup with no
 * regrouping here.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetChannelsGroupUseCase : public ForwardingUseCase<&ChannelRepository::getChannelsByGroup> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
