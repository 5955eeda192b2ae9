#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QCoro/QCoroTask>
#include <optional>

class GetHistoryConversationUseCase;
class ReplyLedger;

// A reply whose answer was lost may be on the server: before it goes again, the thread's
// latest page is read and the server's copy of it looked for, matched as the thread merges
// rows (thread_merge::isServerCopyOf), the oldest copy first, none that belongs to another
// message (ReplyLedger). Throws when the page cannot be read: then nobody knows, and
// the reply must not go again. A reply that already carries its server id is its own copy.
QCoro::Task<std::optional<MessageEntity>>
serverCopyOfReply(GetHistoryConversationUseCase& history, ReplyLedger& ledger, MessageEntity reply);

// Whether `reply` is a failed reply whose answer was lost (its code says so).
bool replyOutcomeUnknown(const MessageEntity& reply);
