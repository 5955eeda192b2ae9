/*
 * Calls ChannelRepository::getIntegrateChannel, and builds on NoParamsUseCase because that call
 * takes no parameters.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetIntegrateChannelUseCase : public NoParamsUseCase<&ChannelRepository::getIntegrateChannel> {
public:
    using NoParamsUseCase::NoParamsUseCase;
};
