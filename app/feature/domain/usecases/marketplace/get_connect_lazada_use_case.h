/*
 * Asks MarketplaceRepository::getConnectLazada for the Lazada connection; each marketplace here
 * has its own call.
 */
#pragma once

#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetConnectLazadaUseCase : public ForwardingUseCase<&MarketplaceRepository::getConnectLazada> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
