/*
 * Fetches shortcuts through QuickReplyRepository::getShortcutList, a separate call from the quick
 * reply list by category.
 */
#pragma once

#include "feature/domain/repositories/quick_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetShortcutListUseCase : public ForwardingUseCase<&QuickReplyRepository::getShortcutList> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
