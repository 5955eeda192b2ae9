/*
 * Fetches pinned attachments by forwarding to ChatRepository::getAttachmentPinned, with no
 * filtering added here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetAttachmentPinnedUseCase : public ForwardingUseCase<&ChatRepository::getAttachmentPinned> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
