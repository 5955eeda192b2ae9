/*
 * Lists auto replies by reply type, since it forwards to
 * AutoReplyRepository::getAutoReplyByTypeReply.
 */
#pragma once

#include "feature/domain/repositories/auto_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetAutoReplyListUseCase
    : public ForwardingUseCase<&AutoReplyRepository::getAutoReplyByTypeReply> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
