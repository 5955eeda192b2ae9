/*
 * Drives the view of one conversation from the state of the cubits it is attached to. Changes in
 * MessagesCubit pass through follow(), which chooses between skeleton, failure and list and
 * refills the rows; changes in MessageCubit are applied to MessagesCubit and so come back the same
 * way. User actions name a row by its key and start detached tasks, whose results arrive as later
 * state changes or toasts. The cubits are optional, so they are checked before use.
 */
#include "thread/message_thread.h"

#include "core/configs/qml/holder_scope.h"
#include "cubits/attachment_pinned/attachment_pinned_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "thread/message_outcome.h"
#include "thread/thread_rules.h"

#include "core/utils/detached_task.h"

namespace {

// Never touches the thread: the view may go while this runs. The conversation row follows the
// thread, as after a delete the server made.
QCoro::Task<> threadRemoveFailed(QPointer<MessageThread> view, QPointer<MessagesCubit> messages,
                                 QPointer<BuyersCubit> buyers, MessageEntity message,
                                 qint64 buyerId, qint64 storeId) {
    if (!messages)
        co_return;
    // Taken before the wait, since the removal changes which message is first. The whole message
    // is compared here, not just its id.
    const bool wasNewest =
        !messages->state().messages.isEmpty() && messages->state().messages.first() == message;
    const MessagesCubit::Removal removal = co_await messages->removeFailedMessage(message);
    // Looked for first: a reply the server holds stays, delivered, and one that could not be
    // looked for stays as it was.
    if (removal != MessagesCubit::Removal::removed) {
        // The view may have gone during the wait; then the outcome passes without a toast.
        if (view)
            emit view->effect(removal == MessagesCubit::Removal::delivered
                                  ? Effect::toastInfo(qtTrId("message_delete_found_sent"))
                                  : Effect::toastError(qtTrId("message_delete_not_checked")));
        co_return;
    }
    // Kept when the box could not let it go: then nothing changed.
    if (messages && !messages->state().messages.contains(message))
        showNewestAfterDelete(*messages, buyers, message, wasNewest, buyerId, storeId);
}

} // namespace

// Rows are found again by their key. The date is a function rather than a value, so follow() asks
// for the current day each time and a thread left open past midnight is rebuilt with the new one.
MessageThread::MessageThread(QObject* parent)
    : QObject(parent)
    , m_rows([](const ThreadRow& row) { return row.key; })
    , m_today([] { return QDate::currentDate(); }) {}

MessageThread::~MessageThread() = default;

void MessageThread::componentComplete() {
    m_pinned = providedHolder<AttachmentPinnedCubit>(this);
    attach(providedHolder<MessagesCubit>(this), providedHolder<MessageCubit>(this),
           providedHolder<BuyersCubit>(this));
}

// Connections to the earlier cubits are cut first, so a replaced cubit no longer drives this view
// and attaching the same one twice does not handle each change twice. The closing follow() shows
// the state the new cubit already has, without waiting for its next signal.
void MessageThread::attach(MessagesCubit* messages, MessageCubit* sender, BuyersCubit* buyers) {
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_messages = messages;
    m_sender = sender;
    m_buyers = buyers;
    if (m_messages)
        m_connections.append(
            connect(m_messages, &CubitBase::stateChanged, this, &MessageThread::onMessagesState));
    if (m_sender)
        m_connections.append(
            connect(m_sender, &CubitBase::stateChanged, this, &MessageThread::onSenderState));
    follow();
}

// Repeats the choice of content, because follow() compares the buyer with the one in the state. It
// fetches nothing; that is left to reload().
void MessageThread::setBuyerId(qint64 buyerId) {
    if (buyerId == m_buyerId)
        return;
    m_buyerId = buyerId;
    emit buyerIdChanged();
    follow();
}

// No follow() here: the store plays no part in the rows or the choice of content, only in matching
// replies and in the calls that take it.
void MessageThread::setStoreId(qint64 storeId) {
    if (storeId == m_storeId)
        return;
    m_storeId = storeId;
    emit storeIdChanged();
}

void MessageThread::follow() {
    if (!m_messages) {
        m_rows.setItems(QList<ThreadRow>());
        return;
    }
    const MessagesState& state = m_messages->state();
    const bool sameBuyer = state.buyerId == m_buyerId;
    int content = list;
    // Loading hides the list unless it continues this buyer's thread. With cursor 0 the skeleton
    // shows; with cursor 40 and the same buyer the list stays and loadingMore is set; with cursor
    // 40 and another buyer the skeleton shows again.
    if (state.fetchStatus == DataStatusEnum::loading && !(state.cursor != 0 && sameBuyer))
        content = skeleton;
    else if (state.messageError && state.messages.isEmpty())
        content = failure;
    const bool loadingMore = content == list && state.fetchStatus == DataStatusEnum::loading;
    const QString failureText = state.messageErrorText();
    // The current rows go into the rebuild, so they must be read before setItems() replaces them.
    // Skeleton and failure empty the list.
    m_rows.setItems(content == list ? ThreadRow::rebuild(state.messages, m_today(), m_rows.items())
                                    : RowList<ThreadRow>());
    // One signal serves all three values and is sent only when one of them differs; a change of
    // rows alone does not raise it.
    if (content != m_content || loadingMore != m_loadingMore || failureText != m_failureText) {
        m_content = content;
        m_loadingMore = loadingMore;
        m_failureText = failureText;
        emit viewChanged();
    }
}

void MessageThread::onMessagesState() {
    follow();
    const MessagesState& state = m_messages->state();
    // With no messages the error is already shown as the failure content, so the toast is for a
    // thread that still has its list.
    if (state.messageError && !state.messages.isEmpty())
        emit effect(Effect::toastError(*state.messageError));
}

void MessageThread::onSenderState() {
    if (!m_sender || !m_messages)
        return;
    const MessageState& step = m_sender->state();
    // Replies are matched by buyer and store, so one sent from another conversation does not enter
    // this thread. The remaining steps are matched by message id in applyMessageOutcome(), which
    // ignores both reply kinds.
    if (m_followReplies && step.message.buyerId == m_buyerId && step.message.storeId == m_storeId) {
        if (step.kind == MessageState::initialReply)
            m_messages->addMessage(step.message, step.replaced);
        else if (step.kind == MessageState::updateReply)
            m_messages->updateSendingMessage(step.message, step.replaced);
    }
    applyMessageOutcome(step, *m_messages, m_buyers, m_buyerId, m_storeId);
}

// An unknown key gives a default message, so callers need not check for a row first.
MessageEntity MessageThread::messageOf(const QString& key) const {
    const int row = m_rows.indexOfKey(key);
    return row >= 0 ? m_rows.at(row).message : MessageEntity{};
}

void MessageThread::resend(const QString& key) {
    const int row = m_rows.indexOfKey(key);
    if (row < 0 || !m_sender)
        return;
    // Copied out of the row, as the rows can be rebuilt while the detached task is still running.
    const MessageEntity message = m_rows.at(row).message;
    // A failed message goes again as a new reply; its stored copy leaves the box and the
    // thread only once that reply's outcome is stored, and it is not sent twice meanwhile.
    if (message.isSendMessage == MessageEntity::failed)
        runDetached(m_sender->editMessage(m_buyerId, m_storeId, message));
    else
        runDetached(m_sender->resendMessage(m_buyerId, message, m_storeId));
}

// A failed message is removed through MessagesCubit and needs no sender. Any other goes to the
// sender's delete, and leaves the thread when successDelete reaches onSenderState().
void MessageThread::remove(const QString& key) {
    const int row = m_rows.indexOfKey(key);
    if (row < 0)
        return;
    const MessageEntity message = m_rows.at(row).message;
    if (message.isSendMessage == MessageEntity::failed)
        runDetached(threadRemoveFailed(QPointer<MessageThread>(this), m_messages, m_buyers, message,
                                       m_buyerId, m_storeId));
    else if (m_sender)
        runDetached(m_sender->deleteMessage(m_buyerId, message));
}

void MessageThread::scrolled(qreal maxScrollExtent, qreal scrollOffset) {
    if (!m_messages)
        return;
    const MessagesState& state = m_messages->state();
    if (thread_rules::shouldLoadOlder(maxScrollExtent, scrollOffset, state.fetchStatus,
                                      state.isLastPage))
        m_messages->getMessages(m_buyerId);
}

// Complements scrolled(): a thread shorter than its view gives the user nothing to scroll, so
// older messages are asked for from the layout. The buyer is compared first, so that another
// conversation's message count does not decide.
void MessageThread::laidOut(qreal contentHeight, qreal viewHeight) {
    if (!m_messages)
        return;
    const MessagesState& state = m_messages->state();
    if (state.buyerId == m_buyerId &&
        thread_rules::shouldFillView(contentHeight, viewHeight,
                                     static_cast<int>(state.messages.size()), state.fetchStatus,
                                     state.isLastPage, state.messageError.has_value()))
        m_messages->getMessages(m_buyerId);
}

// A negative buyer id means no conversation is chosen, and nothing is loaded. Otherwise the
// messages and the pinned attachment are loaded independently, each only if its cubit is there.
void MessageThread::reload() {
    if (m_buyerId < 0)
        return;
    if (m_messages)
        m_messages->getMessages(m_buyerId, true);
    if (m_pinned)
        m_pinned->load(m_buyerId);
}
