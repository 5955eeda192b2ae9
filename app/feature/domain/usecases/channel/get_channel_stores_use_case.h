/*
 * Fetches channel stores as its parameter asks, through ChannelRepository::getChannelStores;
 * everyChannelStore calls it page by page.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetChannelStoresUseCase : public ForwardingUseCase<&ChannelRepository::getChannelStores> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
