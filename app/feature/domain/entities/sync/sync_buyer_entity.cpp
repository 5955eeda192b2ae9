/*
 * Takes the buyer and store ids and the name from a conversation, with defaults where optional
 * values are empty.
 */
#include "feature/domain/entities/sync/sync_buyer_entity.h"

#include "feature/domain/entities/conversation/conversation_entity.h"

SyncBuyerEntity SyncBuyerEntity::fromConversation(const ConversationEntity& conversation) {
    return {conversation.buyerId, conversation.storeId.value_or(-1),
            conversation.buyerName.value_or(QStringLiteral(""))};
}
