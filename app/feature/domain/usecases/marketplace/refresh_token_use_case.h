/*
 * Refreshes a marketplace token, not the user's login, since it forwards to
 * MarketplaceRepository::refreshToken.
 */
#pragma once

#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/usecases/use_case.h"

class RefreshTokenUseCase : public ForwardingUseCase<&MarketplaceRepository::refreshToken> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
