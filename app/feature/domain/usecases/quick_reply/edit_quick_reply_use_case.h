/*
 * Changes a quick reply by forwarding to QuickReplyRepository::editQuickReply, with no validation
 * added here.
 */
#pragma once

#include "feature/domain/repositories/quick_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class EditQuickReplyUseCase : public ForwardingUseCase<&QuickReplyRepository::editQuickReply> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
