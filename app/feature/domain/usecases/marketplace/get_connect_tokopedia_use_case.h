/*
 * Asks MarketplaceRepository::getConnectTokopedia for the Tokopedia connection, and adds no step
 * of its own.
 */
#pragma once

#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetConnectTokopediaUseCase
    : public ForwardingUseCase<&MarketplaceRepository::getConnectTokopedia> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
