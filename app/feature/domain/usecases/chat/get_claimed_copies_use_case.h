/*
 * Reads claimed copies through ChatRepository::getClaimedCopies, the counterpart of the
 * saveClaimedCopies use case.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetClaimedCopiesUseCase : public ForwardingUseCase<&ChatRepository::getClaimedCopies> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
