/*
 * Carries the steps of a resend or delete into the open thread and the conversation list.
 * applyMessageOutcome() first makes sure the thread holds the message, then changes its statuses
 * and content or removes it. The conversation list is optional: without a BuyersCubit only the
 * thread changes.
 */
#include "thread/message_outcome.h"

#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message/message_state.h"
#include "cubits/messages/messages_cubit.h"

namespace {

bool outcomeThreadHolds(const MessagesCubit& thread, qint64 messageId) {
    for (const MessageEntity& message : thread.state().messages)
        if (message.messageId.value_or(-1) == messageId)
            return true;
    return false;
}

} // namespace

void showNewestAfterDelete(const MessagesCubit& thread, BuyersCubit* buyers,
                           const MessageEntity& deleted, bool wasNewest, qint64 buyerId,
                           qint64 storeId) {
    // Read after the deleted message has left the thread, because the first entry is taken as the
    // newest one remaining.
    const QList<MessageEntity>& messages = thread.state().messages;
    if (!buyers || !wasNewest || messages.isEmpty())
        return;
    // The copy handed to the row carries the ids of the open conversation, whatever the message
    // itself holds.
    MessageEntity::Changes conversation;
    conversation.buyerId = buyerId;
    conversation.storeId = storeId;
    buyers->updateBuyerAfterDeletedMessage(deleted, messages.first().copyWith(conversation));
}

void applyMessageOutcome(const MessageState& step, MessagesCubit& thread, BuyersCubit* buyers,
                         qint64 buyerId, qint64 storeId) {
    const qint64 id = step.message.messageId.value_or(-1);
    if (!outcomeThreadHolds(thread, id))
        return;
    switch (step.kind) {
    case MessageState::loadingResend: {
        MessagesCubit::ValueChanges changes;
        changes.resendStatus = 0;
        thread.updateMessageValue(id, changes);
        if (buyers)
            runDetached(buyers->updateBuyerByMessage(step.message));
        break;
    }
    case MessageState::successResend: {
        MessagesCubit::ValueChanges changes;
        // The step's content and extra info replace the thread's, in the same update that clears
        // the statuses.
        changes.content = step.message.content;
        changes.extraInfo = step.message.extraInfo;
        changes.clearAllStatus = true;
        thread.updateMessageValue(id, changes);
        if (buyers)
            runDetached(buyers->updateBuyerByMessage(step.message));
        break;
    }
    case MessageState::loadingDelete: {
        MessagesCubit::ValueChanges changes;
        changes.deleteStatus = 0;
        thread.updateMessageValue(id, changes);
        break;
    }
    case MessageState::successDelete: {
        const QList<MessageEntity>& messages = thread.state().messages;
        // Worked out before the removal, which changes what first() returns. With ids 9, 8, 7,
        // deleting 9 gives true and the row moves on to 8; deleting 8 gives false and the row is
        // left alone.
        const bool wasNewest = !messages.isEmpty() && messages.first().messageId.value_or(-1) == id;
        thread.removeMessageById(id);
        showNewestAfterDelete(thread, buyers, step.message, wasNewest, buyerId, storeId);
        break;
    }
    case MessageState::failedUpdateStatus: {
        MessagesCubit::ValueChanges changes;
        // No content is set here, so the message keeps the text it had.
        changes.clearAllStatus = true;
        thread.updateMessageValue(id, changes);
        break;
    }
    default:
        break;
    }
}
