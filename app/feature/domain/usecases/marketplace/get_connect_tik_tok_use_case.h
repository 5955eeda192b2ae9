/*
 * Asks MarketplaceRepository::getConnectTikTok for the TikTok connection, and adds no step of its
 * own.
 */
#pragma once

#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetConnectTikTokUseCase : public ForwardingUseCase<&MarketplaceRepository::getConnectTikTok> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
