/*
 * Calls ChannelRepository::getStoresIssue, which takes no parameters and so uses NoParamsUseCase.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetStoresIssueUseCase : public NoParamsUseCase<&ChannelRepository::getStoresIssue> {
public:
    using NoParamsUseCase::NoParamsUseCase;
};
