#pragma once

#include "cubits/buyers/buyers_state.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/message/message_entity.h"

#include <optional>

// How the open conversation's column answers the inbox list and the event stream.
namespace conversation_reactions {

// The steps one list state asks for, in this order: load the conversation loaded last again
// (the list reloads from its first page), clear while another is being chosen, forget the
// conversation loaded last, load the chosen one.
struct SelectionSteps {
    std::optional<ConversationEntity> reload;
    bool selecting = false;
    // Nothing is open, or the clearing emptied what was loaded: the next choice loads, even
    // of the conversation loaded last.
    bool forgetLoaded = false;
    std::optional<ConversationEntity> load;

    bool operator==(const SelectionSteps&) const = default;
};

SelectionSteps selectionSteps(const BuyersState& state, std::optional<qint64> lastLoaded);

// What one realtime message changes in the open conversation's column.
struct RealtimeSteps {
    bool intoThread = false;
    bool markRead = false;
    bool reloadAiSuggestions = false;
    bool refreshPinned = false;

    bool operator==(const RealtimeSteps&) const = default;
};

// `aiRepliesOn`: the account has the AI assistant and the conversation's AI setting is active
// with a template.
RealtimeSteps realtimeSteps(const MessageEntity& message, const ConversationEntity* active,
                            bool aiRepliesOn);

// The server's copy, among the thread's rows, of the row's last reply whose answer was lost;
// none while the row knows its last message otherwise, or while an own row of that text is
// still unconfirmed (the same text sent again, not known to have arrived).
std::optional<MessageEntity> serverCopyOfLastReply(const ConversationEntity& row,
                                                   const QList<MessageEntity>& thread);

} // namespace conversation_reactions
