#include "center_chat_controller.h"

#include "center_content/conversation_reactions.h"
#include "core/abstract/effect.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/ai_assist/ai_assist_cubit.h"
#include "cubits/ai_setting/ai_setting_cubit.h"
#include "cubits/attachment_pinned/attachment_pinned_cubit.h"
#include "cubits/buyer_profile/buyer_profile_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/buyers/buyers_list_rules.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/sync_buyer/sync_buyer_cubit.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "thread/thread_rules.h"

#include <algorithm>

// What the conversation column does when a holder it listens to moves on: a realtime message,
// a send's step, a finished sync, a loaded profile.

namespace {

// The thread reads its newest page again; a buyer's message it brings into view is read, as a
// streamed one of the open conversation is, and only once it shows.
QCoro::Task<> catchUpThread(QPointer<MessagesCubit> messages, NamedHolder unreadCount) {
    if (!messages)
        co_return;
    const std::optional<qint64> buyer = messages->state().buyerId;
    const QList<MessageEntity> added = co_await messages->catchUp();
    const bool fromBuyer = std::any_of(added.begin(), added.end(), [](const MessageEntity& row) {
        return row.isOpposite.value_or(false);
    });
    if (buyer && fromBuyer)
        unreadCount.call("readMessage", Q_ARG(qint64, *buyer));
}

} // namespace

void CenterChatController::onRealtime() {
    if (!m_realtime)
        return;
    const MessageRealtimeState& state = m_realtime->state();
    if (state.sequence == m_lastRealtimeSequence)
        return;
    m_lastRealtimeSequence = state.sequence;
    // The stream may have missed messages of this thread as well as the inbox's.
    if (state.kind == MessageRealtimeState::lost) {
        if (m_messages)
            runDetached(catchUpThread(m_messages, m_unreadCount));
        return;
    }
    if (state.kind != MessageRealtimeState::hasData)
        return;
    const MessageEntity& message = state.message;
    const ConversationEntity* conversation = active();
    bool aiRepliesOn = false;
    if (m_aiSetting && m_featuresFlag.ask("haveAiChatAssistant"))
        aiRepliesOn = m_aiSetting->state().isAiActive() && m_aiSetting->state().hasTemplate();
    if (m_fixed) {
        onRealtimeForPage(message, aiRepliesOn);
        return;
    }
    const conversation_reactions::RealtimeSteps steps =
        conversation_reactions::realtimeSteps(message, conversation, aiRepliesOn);
    if (steps.intoThread && m_messages)
        m_messages->queueRealtimeUpdate(message);
    if (steps.markRead)
        m_unreadCount.call("readMessage", Q_ARG(qint64, conversation->buyerId));
    if (steps.reloadAiSuggestions)
        startAiReload();
    if (steps.refreshPinned && m_pinned)
        runDetached(m_pinned->refreshPinnedAttachment(conversation->buyerId));
}

// The page's own conversation takes its messages and read marks; the AI reload and the
// asked-about item follow the active conversation, as on desktop.
void CenterChatController::onRealtimeForPage(const MessageEntity& message, bool aiRepliesOn) {
    const auto [buyer, store] = *m_fixed;
    const bool fromBuyer = message.isOpposite.value_or(false);
    if (m_messages && message.buyerId == buyer && message.storeId == store)
        m_messages->queueRealtimeUpdate(message);
    if (fromBuyer && message.buyerId == buyer)
        m_unreadCount.call("readMessage", Q_ARG(qint64, buyer));
    const ConversationEntity* conversation = active();
    const bool ofActive = conversation && message.buyerId == conversation->buyerId;
    if (ofActive && fromBuyer && aiRepliesOn)
        startAiReload();
    if (ofActive && fromBuyer && m_pinned)
        runDetached(m_pinned->refreshPinnedAttachment(conversation->buyerId));
}

// One pending reload: a burst of buyer messages asks once, for the conversation that was open
// when the last one came, and only while it is still open.
void CenterChatController::startAiReload() {
    const std::optional<qint64> buyer = m_buyers ? m_buyers->state().activeBuyerId() : std::nullopt;
    if (!buyer)
        return;
    m_aiReload = m_clock->singleShot(aiReloadDelay, [this, id = *buyer] {
        m_aiReload.reset();
        if (!m_buyers || !m_aiAssist || m_buyers->state().activeBuyerId() != id)
            return;
        m_aiAssist->setCurrentBuyerId(id);
        runDetached(m_aiAssist->getAIChatAssist(id));
    });
}

void CenterChatController::onSender() {
    if (!m_sender)
        return;
    const MessageState& step = m_sender->state();
    if (step.sequence == m_lastSenderSequence)
        return;
    m_lastSenderSequence = step.sequence;
    if (step.kind == MessageState::initialReply)
        addNewMessage(step.message, step.replaced);
    else if (step.kind == MessageState::updateReply && step.withdrawn && step.replaced)
        putBackWithdrawnEdit(step.message, *step.replaced);
    else if (step.kind == MessageState::updateReply)
        updateMessageAfterSending(step.message, step.success, step.replaced);
}

// The row is no surer of its last reply than the thread, nor less sure: once the thread holds
// the server's copy of a reply whose answer was lost (its stream event, or a page read again),
// the row shows it delivered.
void CenterChatController::onThread() {
    const auto ids = threadIds();
    if (!ids || !m_messages || !m_buyers)
        return;
    const RowList<ConversationEntity>& rows = m_buyers->state().buyers;
    const int index = buyers_rules::indexOfBuyerInStore(rows, ids->first, ids->second);
    if (index < 0)
        return;
    const std::optional<MessageEntity> copy =
        conversation_reactions::serverCopyOfLastReply(rows.at(index), m_messages->state().messages);
    if (!copy)
        return;
    MessageEntity::Changes conversation;
    conversation.buyerId = ids->first;
    conversation.storeId = ids->second;
    m_buyers->updateBuyerAfterDeliveredReply(copy->copyWith(conversation));
}

void CenterChatController::onSyncBuyer() {
    if (!m_syncBuyer)
        return;
    const SyncBuyerState& state = m_syncBuyer->state();
    const bool ended =
        state.kind == SyncBuyerState::success || state.kind == SyncBuyerState::failed;
    if (m_fixed) {
        // A finished sync of the page's conversation brings its thread up to date.
        if (state.kind != SyncBuyerState::success || state.buyer.buyerId != m_fixed->first)
            return;
        if (m_messages)
            m_messages->getMessages(m_fixed->first, true);
        if (m_activity)
            m_activity->reset();
        return;
    }
    const ConversationEntity* conversation = active();
    if (!ended || !conversation || state.buyer.buyerId != conversation->buyerId)
        return;
    if (m_activity)
        m_activity->reset();
    if (m_menu)
        m_menu->closeMenu();
}

void CenterChatController::onProfile() {
    if (!m_profile)
        return;
    const BuyerProfileState& state = m_profile->state();
    if (state.hasData() && state.profile && m_buyers)
        m_buyers->updateBuyerByProfile(*state.profile);
    else if (state.failed())
        emit effect(Effect::toastError(state.message));
}

void CenterChatController::addNewMessage(const MessageEntity& message,
                                         const std::optional<MessageEntity>& resentFrom) {
    const auto ids = threadIds();
    if (ids && m_messages && message.buyerId == ids->first && message.storeId == ids->second)
        m_messages->addMessage(message, resentFrom);
    if (m_buyers)
        m_buyers->updateBuyerFromNewMessage(message);
}

void CenterChatController::updateMessageAfterSending(const MessageEntity& message, bool success,
                                                     const std::optional<MessageEntity>& replaced) {
    // A reply that may have arrived does not mark its row failed, nor leaves it delivered.
    if (!success && m_buyers && thread_rules::isOutcomeUnknown(message))
        m_buyers->updateBuyerAfterUncertainReply(message);
    else if (!success && m_buyers)
        m_buyers->updateBuyerAfterFailedReply(message);
    // Its row ranks by the server's send time from now on, not by the one written here.
    if (success && m_buyers)
        m_buyers->updateBuyerFromConfirmedReply(message);
    const auto ids = threadIds();
    if (!ids || !m_messages || message.buyerId != ids->first || message.storeId != ids->second)
        return;
    if (success)
        m_messages->updateSendingMessage(message, replaced);
    else
        m_messages->markSendingFailed(message, replaced);
}

// An edit not sent because the server could not say whether the reply it edits arrived: the
// row and the thread show that reply again, still unknown, and the composer takes the edit
// back to be sent again, unless something else went into it meanwhile.
void CenterChatController::putBackWithdrawnEdit(const MessageEntity& reply,
                                                const MessageEntity& edit) {
    if (m_buyers)
        m_buyers->updateBuyerAfterWithdrawnEdit(reply, edit);
    const auto ids = threadIds();
    if (!ids || !m_messages || reply.buyerId != ids->first || reply.storeId != ids->second)
        return;
    m_messages->markSendingFailed(reply, edit);
    if (!m_text.isEmpty() || !m_activity || m_activity->state() != MessageActivityState{})
        return;
    startEdit(reply, edit.content.value_or(QString()));
}
