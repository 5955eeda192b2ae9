/*
 * Deletes one auto reply by id through AutoReplyRepository::deleteAutoReplyById, without asking
 * for confirmation.
 */
#pragma once

#include "feature/domain/repositories/auto_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteAutoReplyUseCase : public ForwardingUseCase<&AutoReplyRepository::deleteAutoReplyById> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
