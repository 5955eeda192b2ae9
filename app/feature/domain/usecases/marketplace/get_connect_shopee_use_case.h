/*
 * Asks MarketplaceRepository::getConnectShopee for the Shopee connection, and adds no step of its
 * own.
 */
#pragma once

#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetConnectShopeeUseCase : public ForwardingUseCase<&MarketplaceRepository::getConnectShopee> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
