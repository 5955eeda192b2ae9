#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QList>
#include <optional>

// The newest server message each open thread of this process holds, by buyer. A reply written
// now is sent after it: its server copy is a later message, whatever the two clocks say.
namespace thread_newest {

void note(qint64 buyerId, const QList<MessageEntity>& rows);
std::optional<qint64> of(qint64 buyerId);

} // namespace thread_newest
