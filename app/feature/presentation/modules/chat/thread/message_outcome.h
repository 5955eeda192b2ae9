#pragma once

#include <QtGlobal>

struct MessageState;
class MessagesCubit;
class BuyersCubit;

// Applies one step of a resend, edit or delete to the thread and the conversation list, for
// the open conversation of `buyerId` in `storeId`. Steps about a message the thread does not
// hold, and the reply steps, change nothing.
void applyMessageOutcome(const MessageState& step, MessagesCubit& thread, BuyersCubit* buyers,
                         qint64 buyerId, qint64 storeId);
