/*
 * Relays chat assistant requests to the remote data source. Each method is a plain function, not a
 * coroutine: it makes the remote call, returns the task, and leaves the awaiting and any error
 * handling to the caller.
 */
#include "feature/data/repositories/chat_assistant_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/chart_image_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"

ChatAssistantRepositoryImpl::ChatAssistantRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<ChatAssistantDetailEntity>
ChatAssistantRepositoryImpl::createChatAssistant(const PromptAIParam& param) {
    return m_remote.createChatAssistant(param);
}

QCoro::Task<QString>
ChatAssistantRepositoryImpl::deleteChatAssistant(const QList<qint64>& assistantIds) {
    return m_remote.deleteChatAssistant(assistantIds);
}

QCoro::Task<QList<ChatAssistantEntity>>
ChatAssistantRepositoryImpl::getChatAssistants(const ChatAssistantsParam& param) {
    return m_remote.getChatAssistants(param);
}

QCoro::Task<ChatAssistantDetailEntity>
ChatAssistantRepositoryImpl::getDetailChatAssistant(qint64 assistantId) {
    return m_remote.getDetailChatAssistant(assistantId);
}

// Shares PromptAIParam with createChatAssistant and updateChatAssistant, yet answers with a list
// of messages rather than an assistant's detail.
QCoro::Task<QList<AIMessageEntity>>
ChatAssistantRepositoryImpl::sendMessageToAI(const PromptAIParam& param) {
    return m_remote.sendMessageToAI(param);
}

QCoro::Task<ChatAssistantDetailEntity>
ChatAssistantRepositoryImpl::updateChatAssistant(const PromptAIParam& param) {
    return m_remote.updateChatAssistant(param);
}

// Only the path is handed on; the file isn't opened or checked here, so an empty or wrong path
// reaches the remote data source as it is.
QCoro::Task<ChartImageEntity>
ChatAssistantRepositoryImpl::uploadImageChartToText(const QString& imagePath) {
    return m_remote.uploadImageChartToText(imagePath);
}
