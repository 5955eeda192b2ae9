/*
 * Declares the remote-backed ChatAssistantRepository. Creating, updating and reading one assistant
 * share a detail type, while the list read gives ChatAssistantEntity items.
 */
#pragma once

#include "feature/domain/repositories/chat_assistant_repository.h"

class RemoteDataSource;

class ChatAssistantRepositoryImpl : public ChatAssistantRepository {
public:
    explicit ChatAssistantRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<ChatAssistantDetailEntity> createChatAssistant(const PromptAIParam& param) override;
    /* Takes a list even for one assistant; there is no single-id form. */
    QCoro::Task<QString> deleteChatAssistant(const QList<qint64>& assistantIds) override;
    QCoro::Task<QList<ChatAssistantEntity>>
    getChatAssistants(const ChatAssistantsParam& param) override;
    QCoro::Task<ChatAssistantDetailEntity> getDetailChatAssistant(qint64 assistantId) override;
    QCoro::Task<QList<AIMessageEntity>> sendMessageToAI(const PromptAIParam& param) override;
    QCoro::Task<ChatAssistantDetailEntity> updateChatAssistant(const PromptAIParam& param) override;
    QCoro::Task<ChartImageEntity> uploadImageChartToText(const QString& imagePath) override;

private:
    /* Held without ownership, so it must stay alive for as long as the repository is used. */
    RemoteDataSource& m_remote;
};
