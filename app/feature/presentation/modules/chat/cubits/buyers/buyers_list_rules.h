#pragma once

#include "core/abstract/row_list.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/conversation/conversation_param.h"

#include <QList>
#include <optional>

struct MessageEntity;

// The rules the inbox list follows, as plain functions over rows so they can be read and
// measured apart from the holder.
namespace buyers_rules {

// Most rows a realtime insertion leaves in the list.
inline constexpr int kRealtimeRowCap = 500;

// The first row of the buyer, or -1.
int indexOfBuyer(const RowList<ConversationEntity>& rows, qint64 buyerId);
int indexOfBuyerInStore(const RowList<ConversationEntity>& rows, std::optional<qint64> buyerId,
                        std::optional<qint64> storeId);
// Joins a page to the rows: a new buyer's row is appended, a repeated one once, one without a
// real (positive) buyer id never. For a buyer the
// list holds (an event inserted or changed the row while the page was on its way) the page's
// row wins and takes the row's place in the page, unless the held row's last message is newer:
// then the held row keeps its place and its newer fields merge into the page's row.
void mergePage(RowList<ConversationEntity>& rows, const QList<ConversationEntity>& page);
// Newest send date first; a row without a readable send date counts as the epoch. Stable.
// A row showing a time written here is not ranked: it keeps its place.
void sortBySendDate(RowList<ConversationEntity>& rows);
// The row's send date in milliseconds; 0 when it has none or it cannot be read.
qint64 sendTimeOf(const ConversationEntity& row);
// Whether the event's message was sent before the row's last message from the server.
bool isLate(const ConversationEntity& row, const ConversationEntity& event);

// A realtime event applied to the row it is about: the fields the event carries replace the
// row's, the others stay. A changed agent or group drops the old name; a buyer message
// reopens a closed conversation. The count rises only for a buyer message to a conversation
// that is not open.
ConversationEntity mergeRealtime(const ConversationEntity& row, const ConversationEntity& event,
                                 bool isActive);

// Whether the conversation that was open leaves a list with this query once another is opened.
bool leavesListAfterReading(const ConversationParam& param, const ConversationEntity& previous);

// The row's last message is an own reply whose answer was lost: it may or may not have arrived.
bool awaitsReplyOutcome(const ConversationEntity& row);
// A seller reply that is not automatic: the filters of unanswered rows drop the row.
bool isSellerReply(const MessageEntity& message);
// The message's attachment type; throws when present but not an integer.
std::optional<qint64> attachmentTypeOf(const MessageEntity& message);
// The message's send date, else its creation time, else now.
QString sendDateOf(const MessageEntity& message);
// An own message still marked as written here (id 0): its times are this computer's.
bool isWrittenHere(const MessageEntity& message);
// The row takes the message's time: the server's as its send date, one written here as its
// local time (the server's send date stays for ranking).
ConversationEntity withSendTimeOf(const ConversationEntity& row, const MessageEntity& message);
// The row once a reply's outcome gave the server's id and send time; none when the row
// holds something newer than the reply.
std::optional<ConversationEntity> withConfirmedReply(const ConversationEntity& row,
                                                     const MessageEntity& reply);
// The row after a message of its conversation was sent, resent or received: last message,
// attachment, delivery, side, need-update and the unanswered flag.
ConversationEntity withLastMessage(const ConversationEntity& row, const MessageEntity& message);
// Sentiment, reopening and human intervention from a message, as the row and the open
// conversation both take them.
ConversationEntity withMessageSignals(const ConversationEntity& row, const MessageEntity& message);

} // namespace buyers_rules
