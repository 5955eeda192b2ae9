#pragma once

#include <functional>

#include "core/configs/qml/state_holder.h"
#include "cubits/messages/messages_state.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <memory>
#include <optional>

class Clock;
class PendingTimer;
class ServiceLocator;
class GetHistoryConversationUseCase;
class GetFailedMessagesUseCase;
class DeleteMessageLocalUseCase;
class ReplyLedger;
struct FailedMessageMerge;

// The thread of the open conversation: history pages, the failed-message box merged into the
// first page, optimistic replies and the realtime stream's changes (batched behind one 1 s
// timer). Only messages of the open buyer reach the list: a load or an outcome that belongs to
// a buyer opened earlier is dropped.
class MessagesCubit : public PELNARI_CUBIT(MessagesState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(MessagesCubit, MessagesState)
public:
    static constexpr qint64 pageSize = 50;
    static constexpr std::chrono::seconds batchDelay{1};

    explicit MessagesCubit(QObject* parent = nullptr);
    MessagesCubit(ServiceLocator& locator, Clock& clock, QObject* parent = nullptr);
    ~MessagesCubit() override;

    Q_INVOKABLE void getMessages(qint64 buyerId, bool isRefresh = false);
    // The open thread's newest page read again and merged into the rows shown, its paging left
    // alone: for messages the event stream may have missed. Best effort; a thread with nothing
    // shown yet waits for its own load. Answers the rows it added, once they show.
    QCoro::Task<QList<MessageEntity>> catchUp();
    QCoro::Task<QList<MessageEntity>> getFailedMessageFromLocal(qint64 buyerId);
    Q_INVOKABLE void addMessage(const MessageEntity& message);
    // A reply on top, once however many views announce it; sent again from the failed row
    // `resentFrom`, that row leaves the thread at once: the reply is the message now.
    void addMessage(const MessageEntity& message, const std::optional<MessageEntity>& resentFrom);
    // Applies a reply's outcome to its optimistic row (same content and created-at), or shows
    // it when the thread of its buyer does not hold that row; with `replaced`, the failed row it
    // was resent from leaves the thread. A failure leaves a row the stream or a page already
    // confirmed (it has its server id) delivered.
    void updateSendingMessage(const MessageEntity& outcome,
                              const std::optional<MessageEntity>& replaced = std::nullopt);
    // The row of a reply whose sending failed (same content and created-at) takes the failed
    // send status and failure code, so it is never left sending, unless the stream or a page
    // already confirmed it; with `replaced`, the failed row it was resent from leaves the thread.
    // A failed reply not shown (one an edit was withdrawn from) comes back in its place.
    void markSendingFailed(const MessageEntity& failed,
                           const std::optional<MessageEntity>& replaced = std::nullopt);
    Q_INVOKABLE void queueRealtimeUpdate(const MessageEntity& message);
    void updateMessageFromRealtime(const MessageEntity& message);
    Q_INVOKABLE void removeMessageById(qint64 messageId);
    // Removes a failed message from the box, then from the thread. A store failure reaches the
    // caller and leaves the thread as it was.
    QCoro::Task<> removeMessageFromLocal(MessageEntity message);
    enum class Removal { removed, delivered, unchecked };
    // "Hapus" on a failed reply. One the server may hold is looked for first, and a reply found
    // there was delivered: its row turns delivered and stays. Only a reply the server has no
    // copy of is removed (an edit whose first text is there leaves that message showing); one
    // that could not be looked for stays as it was (`unchecked`).
    QCoro::Task<Removal> removeFailedMessage(MessageEntity message);

    struct ValueChanges {
        bool clearAllStatus = false;
        std::optional<QString> content;
        std::optional<qint64> deleteStatus;
        std::optional<QJsonObject> extraInfo;
        std::optional<qint64> resendStatus;
    };
    void updateMessageValue(qint64 messageId, const ValueChanges& changes);
    QCoro::Task<std::optional<MessageEntity>> getLatestMessage(qint64 buyerId);

protected:
    void onClosed() override;

private:
    void flushUpdates();
    // A realtime message into the list: a new row in its place by send time, or the delivery
    // outcome of one it holds (a reply it confirms is sent). Whether the list changed.
    bool applyRealtime(QList<MessageEntity>& list, const MessageEntity& message);
    // A reply the server holds needs no copy in the failed-message box: left there, the copy
    // would show the reply failed again once its server copy is off the first page.
    void forgetStoredCopy(const MessageEntity& reply);
    // Deletes the box's copy of `message`; `deleted` runs once it is gone, while this holder
    // lives.
    QCoro::Task<> deleteStoredCopy(MessageEntity message, QString failureContext,
                                   std::function<void()> deleted);
    void emitList(QList<MessageEntity> messages);
    // Drops `replaced` (the failed attempt a resend replaces) and rewrites the row of the same
    // content and time as `sending` with `rewrite`; publishes when either changed the list.
    void rewriteSendingRow(const MessageEntity& sending,
                           const std::optional<MessageEntity>& replaced,
                           const std::function<MessageEntity(const MessageEntity&)>& rewrite);
    bool isOpenBuyer(const std::optional<qint64>& buyerId) const;

    GetHistoryConversationUseCase& m_history;
    GetFailedMessagesUseCase& m_failed;
    DeleteMessageLocalUseCase& m_deleteLocal;
    ReplyLedger& m_ledger;
    Clock& m_clock;
    QList<MessageEntity> m_pending;
    std::unique_ptr<PendingTimer> m_batch;
    RequestLane m_catchUps;
};
