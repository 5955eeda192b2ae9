/*
 * Changes an auto reply's status by id, forwarding to
 * AutoReplyRepository::changeStatusAutoReplyById without further steps.
 */
#pragma once

#include "feature/domain/repositories/auto_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class ChangeStatusAutoReplyUseCase
    : public ForwardingUseCase<&AutoReplyRepository::changeStatusAutoReplyById> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
