#include "cubits/messages/thread_shown.h"

#include <QHash>
#include <algorithm>

namespace {

// The state's own list, shared: noting it copies nothing.
QHash<qint64, QList<MessageEntity>>& shown() {
    static QHash<qint64, QList<MessageEntity>> rows;
    return rows;
}

} // namespace

namespace thread_shown {

void note(qint64 buyerId, const QList<MessageEntity>& rows) {
    shown().insert(buyerId, rows);
}

void forget(qint64 buyerId) {
    shown().remove(buyerId);
}

QList<MessageEntity> of(qint64 buyerId) {
    return shown().value(buyerId);
}

bool holds(qint64 buyerId, qint64 messageId) {
    const QList<MessageEntity> rows = of(buyerId);
    return messageId > 0 && std::any_of(rows.begin(), rows.end(), [&](const MessageEntity& row) {
               return row.messageId.value_or(0) == messageId;
           });
}

} // namespace thread_shown
