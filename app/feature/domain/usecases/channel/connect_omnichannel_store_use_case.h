/*
 * Connects an omnichannel store by forwarding to ChannelRepository::connectOmnichannelStore and
 * adds no step itself.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

class ConnectOmnichannelStoreUseCase
    : public ForwardingUseCase<&ChannelRepository::connectOmnichannelStore> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
