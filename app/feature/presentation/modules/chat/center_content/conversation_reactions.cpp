/*
 * Compares snapshots of the inbox list, a realtime message or the thread with what is open, and
 * returns the steps to take without running them. The id loaded last belongs to the caller, which
 * has to update it after a load or when `forgetLoaded` is set, because the next comparison depends
 * on it.
 */
#include "conversation_reactions.h"

#include "cubits/buyers/buyers_list_rules.h"

namespace conversation_reactions {

SelectionSteps selectionSteps(const BuyersState& state, std::optional<qint64> lastLoaded) {
    SelectionSteps steps;
    const ConversationEntity* active = state.activeConversation();
    if (state.fetchStatus == DataStatusEnum::loading && state.param.cursor == 0 && active &&
        active->buyerId == lastLoaded)
        steps.reload = *active;
    if (!active) {
        steps.forgetLoaded = lastLoaded.has_value();
        return steps;
    }
    // The return above has to come first: from here on `buyerActive` is read unchecked, relying on
    // there being an active conversation.
    if (!state.buyerActive->ongoing)
        return steps;
    const BuyerOngoingEnum stage = *state.buyerActive->ongoing;
    if (stage == BuyerOngoingEnum::selecting) {
        steps.selecting = true;
        // Lets the same conversation load again: with buyer 7 loaded last, the caller drops the 7
        // here, so a later `selected` for buyer 7 differs from the empty id and loads.
        steps.forgetLoaded = lastLoaded.has_value();
    }
    if (stage == BuyerOngoingEnum::selected && state.buyerActive->conversation &&
        state.buyerActive->conversation->buyerId != lastLoaded)
        steps.load = state.buyerActive->conversation;
    return steps;
}

RealtimeSteps realtimeSteps(const MessageEntity& message, const ConversationEntity* active,
                            bool aiRepliesOn) {
    RealtimeSteps steps;
    if (!active || message.buyerId != active->buyerId)
        return steps;
    // Only this step looks at the store; a buyer's message to another store stays out of the
    // thread but still sets the other steps.
    steps.intoThread = message.storeId == active->storeId;
    const bool fromBuyer = message.isOpposite.value_or(false);
    steps.markRead = fromBuyer;
    steps.reloadAiSuggestions = fromBuyer && aiRepliesOn;
    steps.refreshPinned = fromBuyer;
    return steps;
}

std::optional<MessageEntity> serverCopyOfLastReply(const ConversationEntity& row,
                                                   const QList<MessageEntity>& thread) {
    if (!buyers_rules::awaitsReplyOutcome(row))
        return std::nullopt;
    std::optional<MessageEntity> copy;
    for (const MessageEntity& message : thread) {
        if (message.isOpposite.value_or(false) || message.content != row.lastMessage)
            continue;
        // A missing id counts as not held, whereas a missing delivery flag counts as delivered.
        const bool held = message.messageId.value_or(0) > 0 &&
                          message.isSendMessage != MessageEntity::failed &&
                          message.isDelivered.value_or(true);
        if (!held)
            return std::nullopt;
        // The first match is kept, but the loop goes on because a later unconfirmed row of the
        // same text still turns the answer into none.
        if (!copy)
            copy = message;
    }
    return copy;
}

} // namespace conversation_reactions
