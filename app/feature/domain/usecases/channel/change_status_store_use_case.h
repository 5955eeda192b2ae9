/*
 * Changes a store's status by forwarding to ChannelRepository::changeStatusStore, with no check
 * here.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

class ChangeStatusStoreUseCase : public ForwardingUseCase<&ChannelRepository::changeStatusStore> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
