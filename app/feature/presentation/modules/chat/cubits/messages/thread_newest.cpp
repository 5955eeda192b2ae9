#include "cubits/messages/thread_newest.h"

#include <QHash>
#include <algorithm>

namespace {

QHash<qint64, qint64>& newest() {
    static QHash<qint64, qint64> ids;
    return ids;
}

} // namespace

namespace thread_newest {

void note(qint64 buyerId, const QList<MessageEntity>& rows) {
    qint64 top = 0;
    for (const MessageEntity& row : rows)
        top = std::max(top, row.messageId.value_or(0));
    // Server ids grow: the highest one held is the newest. A thread being loaded again holds
    // none yet: what it held before may be out of date, so nothing is known until it loads.
    if (top > 0)
        newest().insert(buyerId, top);
    else
        newest().remove(buyerId);
}

std::optional<qint64> of(qint64 buyerId) {
    const auto found = newest().constFind(buyerId);
    return found == newest().cend() ? std::nullopt : std::optional<qint64>(*found);
}

} // namespace thread_newest
