/*
 * Deletes a quick reply by forwarding to QuickReplyRepository::deleteQuickReply, with no
 * confirmation step here.
 */
#pragma once

#include "feature/domain/repositories/quick_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteQuickReplyUseCase : public ForwardingUseCase<&QuickReplyRepository::deleteQuickReply> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
