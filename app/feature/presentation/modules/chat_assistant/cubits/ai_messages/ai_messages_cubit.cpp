/*
 * Runs a trial conversation with the AI, holding the full message list in its state. A question
 * shows as sending, turns delivered after a delay, and then a typing bubble joins while the
 * request runs. The reply marks the question read and, after a second delay, fills the bubble.
 * Regenerating takes the same path without a new question. The state stays loading from the first
 * step to the last, and both entry points return while it does, so exchanges do not overlap.
 */
#include "cubits/ai_messages/ai_messages_cubit.h"

#include "core/utils/clock.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/usecases/chat_assistant/send_message_to_ai_use_case.h"
#include "injection/service_locator.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// The prompt is copied into the coroutine, as the caller's own may be gone before the answer
// arrives.
QCoro::Task<QList<AIMessageEntity>> previewAnswer(const SendMessageToAIUseCase& send,
                                                  PromptAIParam prompt) {
    co_return co_await send.invoke(prompt);
}

// The first message with `id`, changed by `change`; a list without it stays as it was.
template <typename Change>
void changeFirst(QList<AIMessageEntity>& messages, qint64 id, Change change) {
    for (AIMessageEntity& message : messages) {
        if (message.id == id) {
            message = change(message);
            return;
        }
    }
}

// A typing bubble stands for an answer still awaited, so both failure paths remove it.
void dropTypingBubbles(QList<AIMessageEntity>& messages) {
    messages.removeIf([](const AIMessageEntity& message) { return message.status == u"typing"_s; });
}

// The preview's failures are shown as they come, untranslated: the server's or the
// transport's own text, else "failed".
// The AI's answer in a reply, which echoes the conversation before it: its last message of
// the seller's side. None when the reply holds no answer.
std::optional<QString> answerIn(const QList<AIMessageEntity>& reply) {
    for (auto it = reply.rbegin(); it != reply.rend(); ++it) {
        if (it->role == u"seller"_s)
            return it->content;
    }
    return std::nullopt;
}

// A failure with its own text but an empty message still yields "failed", so the bubble has
// something to show.
QString previewFailureText(const RequestFailure& failure) {
    return failure.ownText && !failure.message.isEmpty() ? failure.message : u"failed"_s;
}

// Replaces the content of a copy; the caller's prompt keeps its own.
PromptAIParam withConversation(const PromptAIParam& prompt, QList<AIMessageEntity> conversation) {
    PromptAIParam asking = prompt;
    asking.content = std::move(conversation);
    return asking;
}

} // namespace

AIMessagesCubit::AIMessagesCubit(QObject* parent)
    : AIMessagesCubit(di().get<SendMessageToAIUseCase>(), Clock::system(), parent) {}

AIMessagesCubit::AIMessagesCubit(SendMessageToAIUseCase& send, Clock& clock, QObject* parent)
    : Cubit(AIMessagesState{}, parent)
    , m_send(send)
    , m_clock(clock) {}

AIMessagesCubit::~AIMessagesCubit() = default;

void AIMessagesCubit::onClosed() {
    // Lets go of the pending step, whose callback captures this cubit.
    m_wait.reset();
}

AIMessageEntity AIMessagesCubit::newMessage(qint64 id, const QString& content, const QString& role,
                                            const QString& status) {
    AIMessageEntity message;
    message.id = id;
    message.content = content;
    message.role = role;
    message.status = status;
    // The creation time comes from the system clock and not from m_clock, so a substitute clock
    // changes the delays but not these texts.
    message.createdAt = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
    return message;
}

void AIMessagesCubit::publish(QList<AIMessageEntity> messages, DataStatusEnum status) {
    emitState({std::move(messages), status});
}

// There is one slot for a waiting step: scheduling another replaces the one before, so steps must
// follow each other and not run side by side.
void AIMessagesCubit::later(std::chrono::milliseconds delay, std::function<void()> then) {
    // The spent timer stays until the next one replaces it: its callback must not free itself.
    m_wait = m_clock.singleShot(delay, std::move(then));
}

void AIMessagesCubit::sendMessage(const QString& text, const PromptAIParam& prompt) {
    if (text.isEmpty() || state().loading())
        return;
    // Both ids are taken up front: with m_nextId at 5 the question gets 5, the answer 6, and the
    // next exchange starts at 7. Later steps find their messages by these ids and not by position.
    const AIMessageEntity question = newMessage(m_nextId++, text, u"user"_s, u"sending"_s);
    const qint64 answerId = m_nextId++;
    QList<AIMessageEntity> messages = state().messages;
    messages.append(question);
    publish(std::move(messages), DataStatusEnum::loading);
    // The prompt is captured by value because the caller's reference need not last until the delay
    // ends.
    later(deliveredDelay, [this, questionId = question.id, answerId, prompt] {
        QList<AIMessageEntity> delivered = state().messages;
        changeFirst(delivered, questionId,
                    [](const AIMessageEntity& it) { return it.copyWith(u"delivered"_s); });
        publish(delivered, DataStatusEnum::loading);
        // The conversation sent ends with the question. The typing bubble is added inside ask,
        // after this list was made, so the AI does not receive it.
        ask(questionId, answerId, withConversation(prompt, delivered));
    });
}

void AIMessagesCubit::ask(qint64 questionId, qint64 answerId, const PromptAIParam& asking) {
    const AIMessageEntity placeholder = newMessage(answerId, QString(), u"seller"_s, u"typing"_s);
    QList<AIMessageEntity> base = state().messages;
    base.append(placeholder);
    publish(base, DataStatusEnum::loading);
    // The callback gets a copy of the list that already holds the typing bubble, and builds the
    // answered list from it.
    request(
        previewAnswer(m_send, asking),
        [this, questionId, answerId, base](QList<AIMessageEntity> reply) {
            const std::optional<QString> answer = answerIn(reply);
            // A reply without a seller message counts as a failure, or the bubble would go on
            // typing for good.
            if (!answer) {
                onErrorSendMessage(questionId, u"failed"_s);
                return;
            }
            QList<AIMessageEntity> read = base;
            changeFirst(read, questionId,
                        [](const AIMessageEntity& it) { return it.copyWith(u"read"_s); });
            // Publishes a copy, so the change below touches the local list only: the question
            // already shows as read while the bubble types on until answerDelay ends.
            publish(read, DataStatusEnum::loading);
            changeFirst(read, answerId, [&answer](const AIMessageEntity& it) {
                return it.copyWith(u"delivered"_s, answer);
            });
            later(answerDelay, [this, read] { publish(read, DataStatusEnum::loaded); });
        },
        [this, questionId](const RequestFailure& failure) {
            onErrorSendMessage(questionId, previewFailureText(failure));
        });
}

// Asks for a new answer to the last question. An error here has no question id to report to, hence
// its own handler.
void AIMessagesCubit::regenerateResponseAI(const PromptAIParam& prompt) {
    if (state().loading())
        return;
    const AIMessageEntity placeholder = newMessage(m_nextId++, QString(), u"seller"_s, u"typing"_s);
    QList<AIMessageEntity> asked = state().messages;
    // Two lists part here: the display keeps all messages and gains the bubble, while the one to
    // send is trimmed below. From question, answer, answer the AI receives the question alone.
    QList<AIMessageEntity> display = asked;
    display.append(placeholder);
    publish(display, DataStatusEnum::loading);
    // Every answer after the last question goes: the AI answers that question afresh.
    while (!asked.isEmpty() && asked.last().role == u"seller"_s)
        asked.removeLast();
    const PromptAIParam asking = withConversation(prompt, asked);
    request(
        previewAnswer(m_send, asking),
        [this, display, answerId = placeholder.id](QList<AIMessageEntity> reply) {
            const std::optional<QString> answer = answerIn(reply);
            if (!answer) {
                onErrorRegenerateMessage(u"failed"_s);
                return;
            }
            QList<AIMessageEntity> answered = display;
            changeFirst(answered, answerId, [&answer](const AIMessageEntity& it) {
                return it.copyWith(u"delivered"_s, answer);
            });
            // The state stays loading through this delay, which keeps a new question from being
            // sent before the answer is in the list.
            later(regeneratedDelay,
                  [this, answered] { publish(answered, DataStatusEnum::loaded); });
        },
        [this](const RequestFailure& failure) {
            onErrorRegenerateMessage(previewFailureText(failure));
        });
}

// Works on the current state, bubble included: marks the question failed with its text and drops
// the bubble. The failed status ends loading, so another message can be sent.
void AIMessagesCubit::onErrorSendMessage(qint64 id, const QString& text) {
    QList<AIMessageEntity> messages = state().messages;
    changeFirst(messages, id, [&text](const AIMessageEntity& it) {
        return it.copyWith(u"failed"_s, std::nullopt, text);
    });
    dropTypingBubbles(messages);
    publish(std::move(messages), DataStatusEnum::failed);
}

void AIMessagesCubit::onErrorRegenerateMessage(const QString& text) {
    QList<AIMessageEntity> messages = state().messages;
    // The bubble must go first: it is the last message, and the failure would otherwise land on
    // it. What is then last carries the failure text; an empty list changes its status only.
    dropTypingBubbles(messages);
    if (!messages.isEmpty()) {
        const qint64 lastId = messages.last().id;
        changeFirst(messages, lastId, [&text](const AIMessageEntity& it) {
            return it.copyWith(u"failed"_s, std::nullopt, text);
        });
    }
    publish(std::move(messages), DataStatusEnum::failed);
}
