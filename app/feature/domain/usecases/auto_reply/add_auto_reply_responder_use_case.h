/*
 * Adds an auto reply by forwarding to AutoReplyRepository::addAutoReply, with no validation here.
 */
#pragma once

#include "feature/domain/repositories/auto_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class AddAutoReplyResponderUseCase : public ForwardingUseCase<&AutoReplyRepository::addAutoReply> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
