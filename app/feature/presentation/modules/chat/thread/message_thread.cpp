#include "thread/message_thread.h"

#include "core/configs/qml/holder_scope.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "thread/message_outcome.h"
#include "thread/thread_rules.h"

MessageThread::MessageThread(QObject* parent)
    : QObject(parent)
    , m_rows([](const ThreadRow& row) { return row.key; })
    , m_today([] { return QDate::currentDate(); }) {}

MessageThread::~MessageThread() = default;

void MessageThread::componentComplete() {
    attach(providedHolder<MessagesCubit>(this), providedHolder<MessageCubit>(this),
           providedHolder<BuyersCubit>(this));
}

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

void MessageThread::setBuyerId(qint64 buyerId) {
    if (buyerId == m_buyerId)
        return;
    m_buyerId = buyerId;
    emit buyerIdChanged();
    follow();
}

void MessageThread::setStoreId(qint64 storeId) {
    if (storeId == m_storeId)
        return;
    m_storeId = storeId;
    emit storeIdChanged();
}

void MessageThread::follow() {
    if (!m_messages) {
        m_rows.setItems({});
        return;
    }
    const MessagesState& state = m_messages->state();
    const bool sameBuyer = state.buyerId == m_buyerId;
    int content = list;
    if (state.fetchStatus == DataStatusEnum::loading && !(state.cursor != 0 && sameBuyer))
        content = skeleton;
    else if (state.messageError && state.messages.isEmpty())
        content = failure;
    const bool loadingMore = content == list && state.fetchStatus == DataStatusEnum::loading;
    const QString failureText = state.messageErrorText();
    m_rows.setItems(content == list ? ThreadRow::build(state.messages, m_today())
                                    : QList<ThreadRow>());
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
    if (state.messageError && !state.messages.isEmpty())
        emit errorToast(*state.messageError);
}

void MessageThread::onSenderState() {
    if (m_sender && m_messages)
        applyMessageOutcome(m_sender->state(), *m_messages, m_buyers, m_buyerId, m_storeId);
}

void MessageThread::scrolled(qreal maxScrollExtent, qreal scrollOffset) {
    if (!m_messages)
        return;
    const MessagesState& state = m_messages->state();
    if (thread_rules::shouldLoadOlder(maxScrollExtent, scrollOffset, state.fetchStatus,
                                      state.isLastPage))
        m_messages->getMessages(m_buyerId);
}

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

void MessageThread::reload() {
    if (m_messages && m_buyerId >= 0)
        m_messages->getMessages(m_buyerId, true);
}
