#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/ai_messages/ai_messages_state.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class Clock;
class PendingTimer;
class SendMessageToAIUseCase;
struct PromptAIParam;

// One preview conversation with the backend's AI, kept in memory only. Every answer is asked
// for with the whole conversation and the configuration the caller passes; the reply echoes
// the conversation, and its last message of the seller's side is the answer. A reply without
// one fails like a refused request. Message ids count up within the conversation, so every
// lookup by id finds its own message.
class AIMessagesCubit : public PELNARI_CUBIT(AIMessagesState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AIMessagesCubit, AIMessagesState)
public:
    static constexpr std::chrono::milliseconds deliveredDelay{500};
    static constexpr std::chrono::milliseconds answerDelay{500};
    static constexpr std::chrono::milliseconds regeneratedDelay{200};

    explicit AIMessagesCubit(QObject* parent = nullptr);
    AIMessagesCubit(SendMessageToAIUseCase& send, Clock& clock, QObject* parent = nullptr);
    ~AIMessagesCubit() override;

    // Adds the question and asks for its answer. Ignored for an empty text or while an answer
    // is under way.
    void sendMessage(const QString& text, const PromptAIParam& prompt);
    // Asks for another answer to the last question. Ignored while an answer is under way.
    void regenerateResponseAI(const PromptAIParam& prompt);
    // The question `id` failed with `text`: it is marked so and every placeholder goes.
    void onErrorSendMessage(qint64 id, const QString& text);
    // Every placeholder goes and the last message left is marked failed with `text`.
    void onErrorRegenerateMessage(const QString& text);

protected:
    void onClosed() override;

private:
    static AIMessageEntity newMessage(qint64 id, const QString& content, const QString& role,
                                      const QString& status);
    void publish(QList<AIMessageEntity> messages, DataStatusEnum status);
    void ask(qint64 questionId, qint64 answerId, const PromptAIParam& asking);
    void later(std::chrono::milliseconds delay, std::function<void()> then);

    SendMessageToAIUseCase& m_send;
    Clock& m_clock;
    std::unique_ptr<PendingTimer> m_wait;
    qint64 m_nextId = 1;
};
