/*
 * Deletes several auto replies in one call to AutoReplyRepository::deleteMultiAutoReply, with no
 * loop here.
 */
#pragma once

#include "feature/domain/repositories/auto_reply_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteMultiAutoReplyUseCase
    : public ForwardingUseCase<&AutoReplyRepository::deleteMultiAutoReply> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
