#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QCoro/QCoroTask>
#include <optional>

class GetHistoryConversationUseCase;
class ReplyLedger;

// What the server holds of a failed reply that may have arrived.
struct ServerCopy {
    MessageEntity row;
    // The row is a reply that the failed one edits (edited_reply.h), still with its first text:
    // the edit never arrived.
    bool editedText = false;
};

// A reply whose answer was lost may be on the server: before it goes again or is deleted, the
// thread is read from its newest page back until it passes the newest server message the reply
// was written after (or, for a record without it, the reply's own time), and its copy is looked
// for there, matched as the thread merges rows (thread_merge::isServerCopyOf), the oldest copy
// first, none that confirmed another send (ReplyLedger). A record of an edit is also looked for
// as the reply it edits; its own text wins. Throws when the pages cannot be read that far: then
// nobody knows, and the reply must not go again. A reply that already carries its server id is
// its own copy.
QCoro::Task<std::optional<ServerCopy>> serverCopyOfReply(GetHistoryConversationUseCase& history,
                                                         ReplyLedger& ledger, MessageEntity reply);

// Whether the server may hold the failed reply `reply` and must be asked first: its answer was
// lost (its code says so), or it is the record of an edit of a reply that may be there.
bool replyMayBeOnServer(const MessageEntity& reply);

// Most pages the look reads before it gives up.
inline constexpr int kMaxLookPages = 100;
