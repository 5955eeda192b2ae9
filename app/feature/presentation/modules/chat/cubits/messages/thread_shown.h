#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QList>

// The rows each open thread of this process shows, by buyer. A server row one of them holds
// has its message already: it is never the copy of a reply whose outcome is looked for.
namespace thread_shown {

void note(qint64 buyerId, const QList<MessageEntity>& rows);
// The thread closed or moved to another buyer.
void forget(qint64 buyerId);
QList<MessageEntity> of(qint64 buyerId);
// Whether that thread shows a row of this server id.
bool holds(qint64 buyerId, qint64 messageId);
// Whether `rows` hold a row of this server id (none for an id the server never gave).
bool holds(const QList<MessageEntity>& rows, qint64 messageId);

} // namespace thread_shown
