#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

struct ResendChatParam;

// Sends a message's new content. A parameter without the new content fails with
// ArgumentError and sends nothing.
class EditMessageUseCase : public RepositoryUseCase<ChatRepository> {
public:
    using RepositoryUseCase::RepositoryUseCase;

    QCoro::Task<QString> invoke(const ResendChatParam& param) const;
};
