#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

struct ResendChatParam;

// Deletes a sent message by its buyer and message id.
class DeleteMessageUseCase : public RepositoryUseCase<ChatRepository> {
public:
    using RepositoryUseCase::RepositoryUseCase;

    QCoro::Task<QString> invoke(const ResendChatParam& param) const;
};
