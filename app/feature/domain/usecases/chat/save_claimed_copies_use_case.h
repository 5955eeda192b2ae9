/*
 * Saves claimed copies through ChatRepository::saveClaimedCopies, to be read back by
 * getClaimedCopies.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class SaveClaimedCopiesUseCase : public ForwardingUseCase<&ChatRepository::saveClaimedCopies> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
