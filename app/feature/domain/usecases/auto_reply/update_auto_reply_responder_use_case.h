/*
 * Updates an auto reply by forwarding to AutoReplyRepository::updateAutoReply; status has its own
 * use case.
 */
#pragma once

#include "feature/domain/repositories/auto_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class UpdateAutoReplyResponderUseCase
    : public ForwardingUseCase<&AutoReplyRepository::updateAutoReply> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
