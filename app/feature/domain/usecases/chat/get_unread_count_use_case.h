/*
 * Fetches the unread count by forwarding to ChatRepository::getUnreadCount, with no counting here.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetUnreadCountUseCase : public ForwardingUseCase<&ChatRepository::getUnreadCount> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
