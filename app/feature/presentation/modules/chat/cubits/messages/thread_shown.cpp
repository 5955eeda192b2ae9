#include "cubits/messages/thread_shown.h"

#include <QGlobalStatic>
#include <QHash>
#include <algorithm>

namespace {

// The state's own list, shared: noting it copies nothing.
using ShownRows = QHash<qint64, QList<MessageEntity>>;
Q_GLOBAL_STATIC(ShownRows, shown)

} // namespace

namespace thread_shown {

void note(qint64 buyerId, const QList<MessageEntity>& rows) {
    shown->insert(buyerId, rows);
}

void forget(qint64 buyerId) {
    // A thread that goes at exit may outlive the registry.
    if (!shown.isDestroyed())
        shown->remove(buyerId);
}

QList<MessageEntity> of(qint64 buyerId) {
    return shown->value(buyerId);
}

bool holds(qint64 buyerId, qint64 messageId) {
    return holds(of(buyerId), messageId);
}

bool holds(const QList<MessageEntity>& rows, qint64 messageId) {
    return messageId > 0 && std::any_of(rows.begin(), rows.end(), [&](const MessageEntity& row) {
               return row.messageId.value_or(0) == messageId;
           });
}

} // namespace thread_shown
