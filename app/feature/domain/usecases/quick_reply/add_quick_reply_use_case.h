/*
 * Adds a quick reply by forwarding to QuickReplyRepository::addQuickReply, with no duplicate check
 * here.
 */
#pragma once

#include "feature/domain/repositories/quick_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class AddQuickReplyUseCase : public ForwardingUseCase<&QuickReplyRepository::addQuickReply> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
