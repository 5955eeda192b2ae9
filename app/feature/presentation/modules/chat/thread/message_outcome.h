#pragma once

#include <QtGlobal>

struct MessageEntity;
struct MessageState;
class MessagesCubit;
class BuyersCubit;

// Applies one step of a resend, edit or delete to the thread and the conversation list, for
// the open conversation of `buyerId` in `storeId`. Steps about a message the thread does not
// hold, and the reply steps, change nothing.
// The conversation row once `deleted`, the thread's newest message before it left (`wasNewest`),
// is gone: it shows the thread's newest message now. A thread left empty leaves the row alone.
void showNewestAfterDelete(const MessagesCubit& thread, BuyersCubit* buyers,
                           const MessageEntity& deleted, bool wasNewest, qint64 buyerId,
                           qint64 storeId);
void applyMessageOutcome(const MessageState& step, MessagesCubit& thread, BuyersCubit* buyers,
                         qint64 buyerId, qint64 storeId);
