#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QList>
#include <QString>

// The server rows that already belong to a message, so that none is taken for the copy of a
// reply whose outcome is looked for (on opening a thread, or before "Kirim Ulang" posts it
// again): a row an open thread shows holds its own message, and a row that confirmed a reply
// sent from this program is that reply's, also once its thread has closed, for as long as the
// program runs and talks to the same backend.
namespace claimed_copies {

// The server row `messageId` confirmed the reply to `buyerId` written at `createdAt`.
void noteConfirmed(qint64 buyerId, qint64 messageId, const QString& createdAt);
// Whether the server row `messageId` belongs to another message than the reply written at
// `createdAt`: a row of `shown`, or one that confirmed another reply.
bool isClaimed(qint64 buyerId, qint64 messageId, const QString& createdAt,
               const QList<MessageEntity>& shown);

} // namespace claimed_copies
