#pragma once

#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/use_case.h"

struct ResendChatParam;

// Sends a failed message again by its buyer and message id.
class ResendMessageUseCase : public RepositoryUseCase<ChatRepository> {
public:
    using RepositoryUseCase::RepositoryUseCase;

    QCoro::Task<QString> invoke(const ResendChatParam& param) const;
};
