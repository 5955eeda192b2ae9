#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QList>
#include <optional>

// An edit of a failed reply that the server may hold is kept in the box as a record of the new
// text that names the reply it edits (`MessageEntity::editOf`). Until the server is asked,
// either text may be there: the first one (the edit never arrived), or the new one (edited in
// place or sent as a reply). An edit of such a record names that record in turn.
namespace edited_reply {

// The replies `record` edits, the one it replaced first, then the one that one edited, and so
// on; each as written here (no server id, its outcome unknown, so the server may hold it).
QList<MessageEntity> editedOf(const MessageEntity& record);
// The server id of the message the edits change, once one of them found it.
std::optional<qint64> editedServerId(const MessageEntity& record);
// The earliest newest-known server message before `record` or any reply it edits: a copy of
// the new text may be the first reply's message edited in place, which is older than `record`.
std::optional<qint64> earliestSentAfterId(const MessageEntity& record);

// `record`, the new text, as the edit of `replaced`.
MessageEntity editing(MessageEntity record, const MessageEntity& replaced);
// `record` knowing the server id of the message it edits.
MessageEntity withEditedServerId(MessageEntity record, qint64 serverId);

} // namespace edited_reply
