/*
 * Asynchronous interface for managing assistants, chatting with them and turning a chart image
 * into an entity. Creating, updating and sending a message share PromptAIParam, so which call is
 * made decides what happens to it.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

struct AIMessageEntity;
struct ChartImageEntity;
struct ChatAssistantDetailEntity;
struct ChatAssistantEntity;
struct ChatAssistantsParam;
struct PromptAIParam;

// AI chat assistant configurations and their preview chat.
class ChatAssistantRepository {
public:
    virtual ~ChatAssistantRepository() = default;

    virtual QCoro::Task<ChatAssistantDetailEntity>
    createChatAssistant(const PromptAIParam& param) = 0;
    // Takes a list, so a single assistant is deleted with a list of one id.
    virtual QCoro::Task<QString> deleteChatAssistant(const QList<qint64>& assistantIds) = 0;
    virtual QCoro::Task<QList<ChatAssistantEntity>>
    getChatAssistants(const ChatAssistantsParam& param) = 0;
    virtual QCoro::Task<ChatAssistantDetailEntity> getDetailChatAssistant(qint64 assistantId) = 0;
    virtual QCoro::Task<QList<AIMessageEntity>> sendMessageToAI(const PromptAIParam& param) = 0;
    virtual QCoro::Task<ChatAssistantDetailEntity>
    updateChatAssistant(const PromptAIParam& param) = 0;
    // Takes the image as a path, not as its bytes.
    virtual QCoro::Task<ChartImageEntity> uploadImageChartToText(const QString& imagePath) = 0;
};
