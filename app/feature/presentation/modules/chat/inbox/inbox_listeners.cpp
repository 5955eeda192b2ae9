/*
 * Turns the state changes of six holders into row updates, reloads, toasts and signals.
 * componentComplete() gathers the holders and listen() stores them; from then on each connected
 * holder has one handler, which reads that holder's current state. The conversation list, the
 * messages and the sync monitor are stored without a connection, as they are only asked or acted
 * on. m_tagConversation ties the outgoing tag signals to the later chooseTag() and tagFormClosed()
 * calls.
 */
#include "inbox/inbox_listeners.h"

#include "core/utils/detached_task.h"
#include "feature/domain/entities/message/message_entity.h"

namespace {

// The newest message of a synchronised conversation becomes its row's last message; the
// row moves by its send date and keeps its unread count.
QCoro::Task<> applyLatestMessage(QPointer<MessagesCubit> messages, QPointer<BuyersCubit> buyers,
                                 SyncBuyerEntity synced) {
    // The parameters are values, not references, because the coroutine can outlive the call that
    // started it and the holder's state may change during the wait.
    if (!messages)
        co_return;
    const std::optional<MessageEntity> latest = co_await messages->getLatestMessage(synced.buyerId);
    // The list may have been destroyed while the message was fetched, so it is checked after the
    // wait.
    if (!latest || !buyers)
        co_return;
    MessageEntity message = *latest;
    // Gaps are filled from the synchronised conversation; ids the message already carries win.
    if (!message.buyerId)
        message.buyerId = synced.buyerId;
    if (!message.storeId)
        message.storeId = synced.storeId;
    co_await buyers->updateBuyerByMessage(message, true, false);
}

// The handlers read their own slot without a null check, so the slot is filled before the
// connection is made. With self as the receiver, the connection ends when either object is
// destroyed.
template <typename Holder>
void listenTo(QPointer<Holder>& slot, Holder* holder, InboxListeners* self,
              void (InboxListeners::*react)()) {
    slot = holder;
    if (holder)
        QObject::connect(holder, &CubitBase::stateChanged, self, react);
}

} // namespace

void InboxListeners::componentComplete() {
    // The list is positional and must keep the field order of Holders.
    listen({providedHolder<BuyersCubit>(this), providedHolder<MessagesCubit>(this),
            providedHolder<MessageRealtimeCubit>(this), providedHolder<SyncBuyerCubit>(this),
            providedHolder<SyncGlobalCubit>(this), providedHolder<MonitorSyncBuyerCubit>(this),
            providedHolder<TagActionCubit>(this), providedHolder<SetAssignCubit>(this),
            providedHolder<CloseChatCubit>(this)});
}

void InboxListeners::listen(const Holders& holders) {
    m_buyers = holders.buyers;
    m_messages = holders.messages;
    m_monitorSyncBuyer = holders.monitorSyncBuyer;
    listenTo(m_realtime, holders.realtime, this, &InboxListeners::onRealtime);
    listenTo(m_syncBuyer, holders.syncBuyer, this, &InboxListeners::onSyncBuyer);
    listenTo(m_syncGlobal, holders.syncGlobal, this, &InboxListeners::onSyncGlobal);
    listenTo(m_tagAction, holders.tagAction, this, &InboxListeners::onTagAction);
    listenTo(m_setAssign, holders.setAssign, this, &InboxListeners::onSetAssign);
    listenTo(m_closeChat, holders.closeChat, this, &InboxListeners::onCloseChat);
}

void InboxListeners::onRealtime() {
    const MessageRealtimeState& state = m_realtime->state();
    if (!m_buyers)
        return;
    // The whole first page is read again here, so the state's conversation and message are not
    // looked at.
    if (state.kind == MessageRealtimeState::lost) {
        runDetached(m_buyers->catchUp());
        return;
    }
    if (state.kind != MessageRealtimeState::hasData)
        return;
    // -1 stands for a message without an id.
    m_buyers->queueRealtimeUpdate(state.conversation, state.message.messageId.value_or(-1));
    if (m_phone && m_buyers->state().isActive(state.conversation.buyerId))
        emit scrollToTopRequested();
}

void InboxListeners::onSyncBuyer() {
    const SyncBuyerState& state = m_syncBuyer->state();
    const qint64 buyerId = state.buyer.buyerId;
    if (state.kind == SyncBuyerState::success) {
        // Without a list no conversation counts as active, so a success on the desktop then brings
        // neither a toast nor a reload of messages.
        const bool active = m_buyers && m_buyers->state().activeBuyerId() == buyerId;
        if (m_phone || active)
            emit effect(Effect::toastSuccess(
                qtTrId("inbox_sync_buyer_success").arg(state.buyer.buyerName)));
        if (!m_phone && active && m_messages)
            m_messages->getMessages(buyerId, true);
        // On the desktop, a conversation that is not the active one is removed only if the monitor
        // has it as syncing.
        if (m_monitorSyncBuyer &&
            (m_phone || active || m_monitorSyncBuyer->state().isSyncing(buyerId)))
            m_monitorSyncBuyer->remove(buyerId);
        // Runs whether or not the conversation is active, since its row needs the new last message
        // either way.
        runDetached(applyLatestMessage(m_messages, m_buyers, state.buyer));
    } else if (state.kind == SyncBuyerState::failed) {
        if (m_monitorSyncBuyer)
            m_monitorSyncBuyer->remove(buyerId);
        emit effect(Effect::toastError(state.message.value_or(qtTrId("inbox_sync_failed"))));
    }
}

void InboxListeners::onSyncGlobal() {
    const SyncGlobalState& state = m_syncGlobal->state();
    if (!m_phone && state.kind == SyncGlobalState::failed)
        emit effect(Effect::toastError(state.message.value_or(qtTrId("inbox_sync_failed"))));
}

void InboxListeners::onTagAction() {
    const TagActionState& state = m_tagAction->state();
    // Returning before m_tagConversation is written keeps the conversation of the last list or
    // form, which chooseTag() and tagFormClosed() still need.
    if (!state.action)
        return;
    // Stored before the signals below, since a receiver may call back into chooseTag() at once.
    m_tagConversation = state.conversation;
    const qint64 buyerId = state.conversation ? state.conversation->buyerId : -1;
    if (*state.action == TagActionEnum::list) {
        const qint64 current = state.conversation && state.conversation->tagBuyer
                                   ? state.conversation->tagBuyer->tagId.value_or(-1)
                                   : -1;
        emit tagsRequested(buyerId, current);
    } else {
        // Only an edit carries a tag; otherwise the variant is invalid, which means a new tag.
        emit tagFormRequested(buyerId,
                              *state.action == TagActionEnum::edit ? state.tagValue() : QVariant());
    }
}

void InboxListeners::chooseTag(const QVariant& tagId) {
    if (!m_tagConversation)
        return;
    const ConversationEntity& conversation = *m_tagConversation;
    const auto idOrNull = [](const std::optional<qint64>& id) {
        return id ? QVariant(*id) : QVariant::fromValue(nullptr);
    };
    // The conversation's present agent and group go along with the new tag, each as null when
    // absent.
    if (m_setAssign)
        m_setAssign->saveTag(conversation.buyerId, idOrNull(conversation.agentId),
                             idOrNull(conversation.groupId), true, tagId);
    if (m_tagAction)
        m_tagAction->closeTags();
}

void InboxListeners::tagFormClosed() {
    if (m_tagConversation && m_tagAction)
        m_tagAction->showTags(*m_tagConversation);
}

void InboxListeners::onSetAssign() {
    const SetAssignState& state = m_setAssign->state();
    if (state.kind == SetAssignState::failed) {
        emit effect(Effect::toastError(state.message));
        return;
    }
    // Without a list a success ends here, with no toast either.
    if (state.kind != SetAssignState::success || !m_buyers)
        return;
    // After a lost answer the row takes what the server holds, and the toast says the change
    // may have been saved.
    const TagResponseEntity reply = state.response.value_or(TagResponseEntity{});
    // One holder publishes both kinds of change: isTagChange picks the part of the row to update
    // here and the success text below.
    if (state.isTagChange)
        m_buyers->updateTagBuyer(state.buyerId, reply.tagBuyer);
    else
        m_buyers->updateAssignChat(state.buyerId, reply.agentId, reply.agentName, reply.groupId,
                                   reply.groupName);
    if (state.lostAnswer)
        emit effect(Effect::toastError(state.message));
    else
        emit effect(Effect::toastSuccess(
            qtTrId(state.isTagChange ? "inbox_changes_saved" : "inbox_assign_changed")));
}

void InboxListeners::onCloseChat() {
    const CloseChatState& state = m_closeChat->state();
    if (state.kind == CloseChatState::failed) {
        emit effect(Effect::toastError(state.message));
        return;
    }
    if (state.kind != CloseChatState::success)
        return;
    // The row is updated only when the answer names its conversation, but the toast below is sent
    // either way.
    if (state.response && state.response->buyerId && m_buyers)
        m_buyers->updateStatusConversation(*state.response->buyerId, state.response->closedAt,
                                           state.response->closedBy, state.response->isClosed);
    emit effect(state.lostAnswer ? Effect::toastError(state.message)
                                 : Effect::toastSuccess(state.message));
}
