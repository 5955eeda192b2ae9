/*
 * Lists quick replies by category, as its name leaves out, through
 * QuickReplyRepository::getQuickReplyListByCategory.
 */
#pragma once

#include "feature/domain/repositories/quick_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetQuickReplyListUseCase
    : public ForwardingUseCase<&QuickReplyRepository::getQuickReplyListByCategory> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
