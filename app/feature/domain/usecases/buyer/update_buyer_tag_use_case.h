/*
 * Forwards a buyer's tag change to BuyerRepository::updateTag and adds no step itself.
 */
#pragma once

#include "feature/domain/repositories/buyer_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateBuyerTagUseCase : public ForwardingUseCase<&BuyerRepository::updateTag> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
