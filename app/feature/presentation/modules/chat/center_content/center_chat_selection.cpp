/*
 * Moves the thread, profile, pinned item and AI help to another conversation. Inbox changes enter
 * through onBuyers, which carries out the steps that selectionSteps works out; openConversation
 * instead fixes one buyer and store, after which onBuyers only passes the signal on. Both paths
 * load through loadConversation, which ends in getChatAssist. A change of the AI flag reaches
 * getChatAssist directly.
 */
#include "center_chat_controller.h"

#include "center_content/conversation_reactions.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/ai_assist/ai_assist_cubit.h"
#include "cubits/ai_setting/ai_setting_cubit.h"
#include "cubits/attachment_pinned/attachment_pinned_cubit.h"
#include "cubits/buyer_profile/buyer_profile_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/buyers/buyers_list_rules.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/messages/messages_cubit.h"

// How the conversation column follows the inbox's selection, or a phone page's own
// conversation: clearing while one is chosen, loading the chosen one, asking for AI help.

void CenterChatController::onBuyers() {
    // Sent before the guard, so a fixed page also re-reads the values that follow the active row.
    emit activeChanged();
    // A phone page loaded its conversation when it opened and follows no later selection.
    if (!m_buyers || m_fixed)
        return;
    const conversation_reactions::SelectionSteps steps =
        conversation_reactions::selectionSteps(m_buyers->state(), m_lastLoaded);
    if (steps.reload)
        loadConversation(steps.reload->buyerId, &*steps.reload);
    if (steps.selecting)
        onSelectingBuyer();
    // Forgetting comes before loading, or it would erase the buyer recorded just below.
    if (steps.forgetLoaded)
        m_lastLoaded.reset();
    if (steps.load) {
        m_lastLoaded = steps.load->buyerId;
        loadConversation(steps.load->buyerId, &*steps.load);
    }
}

void CenterChatController::openConversation(double buyerId, double storeId) {
    const qint64 id = qint64(buyerId);
    // Set before selectBuyer, so that a buyers change it causes finds m_fixed in onBuyers and does
    // not load the conversation a second time.
    m_fixed = std::pair{id, qint64(storeId)};
    std::optional<ConversationEntity> row;
    if (m_buyers) {
        const auto& rows = m_buyers->state().buyers;
        const int index = buyers_rules::indexOfBuyer(rows, id);
        // A copy, so it outlasts changes that selectBuyer makes to the list.
        if (index >= 0)
            row = rows.at(index);
        m_buyers->selectBuyer(row, BuyerOngoingEnum::selected);
    }
    if (m_aiAssist)
        m_aiAssist->reset();
    if (row && row->unreadMessageCount.value_or(0) > 0) {
        m_unreadCount.call("readMessage", Q_ARG(qint64, id));
        // The total drops by one whatever the row's unread count: 3 unread messages and a total of
        // 5 leave 4. A total of 0 is left alone.
        const qint64 total = m_unreadCount.state("total").toLongLong();
        if (total > 0)
            m_unreadCount.call("updateUnreadCount", Q_ARG(qint64, total - 1));
    }
    loadConversation(id, row ? &*row : nullptr);
    emit activeChanged();
}

void CenterChatController::onSelectingBuyer() {
    // A reload still waiting belongs to the conversation being left.
    m_aiReload.reset();
    setComposerText(QString());
    if (m_activity)
        m_activity->reset();
    if (m_menu)
        m_menu->closeMenu();
    if (m_aiAssist)
        m_aiAssist->reset();
    if (m_aiSetting)
        m_aiSetting->reset();
    if (m_pinned)
        m_pinned->reset();
}

// The detached requests are not awaited and may finish in any order. Without a row, everything but
// the AI help still loads by id.
void CenterChatController::loadConversation(qint64 buyerId,
                                            const ConversationEntity* conversation) {
    if (m_profile)
        runDetached(m_profile->getProfile(buyerId));
    if (m_messages)
        m_messages->getMessages(buyerId, true);
    if (m_pinned)
        runDetached(m_pinned->getPinnedAttachment(buyerId));
    getChatAssist(conversation);
}

void CenterChatController::getChatAssist(const ConversationEntity* conversation) {
    // An id of -1 takes both AI holders off the previous buyer.
    const qint64 id = conversation ? conversation->buyerId : -1;
    if (m_aiSetting)
        m_aiSetting->setCurrentBuyerId(id);
    if (m_aiAssist)
        m_aiAssist->setCurrentBuyerId(id);
    // A closed conversation asks for nothing but still opens the AI panel flag; with the feature
    // off, the early return leaves that flag as it was.
    if (!conversation || !conversation->isClosed.value_or(false)) {
        if (!m_featuresFlag.ask("haveAiChatAssistant"))
            return;
        // Without an open conversation there is no buyer to ask about.
        if (m_aiSetting && conversation)
            runDetached(m_aiSetting->getAIChatSetting(id));
        if (m_aiAssist && conversation && conversation->isOpposite.value_or(false))
            runDetached(m_aiAssist->getAIChatAssist(id));
    }
    setAiOpen(true);
}

void CenterChatController::onFeaturesFlag() {
    if (!m_featuresFlag.state("hasData").toBool())
        return;
    const bool aiOn = m_featuresFlag.ask("haveAiChatAssistant");
    // An empty m_aiFlagSeen equals neither true nor false, so the first known value gets through
    // and later repeats stop here.
    if (m_aiFlagSeen == aiOn)
        return;
    m_aiFlagSeen = aiOn;
    getChatAssist(active());
}
