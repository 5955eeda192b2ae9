/*
 * Fetches a buyer's profile by forwarding to BuyerRepository::getProfile, with no caching here.
 */
#pragma once

#include "feature/domain/repositories/buyer_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetBuyerProfileUseCase : public ForwardingUseCase<&BuyerRepository::getProfile> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
