#include "failed_message_merge.h"

#include "cubits/message/in_flight_replies.h"
#include "cubits/messages/thread_merge.h"
#include "cubits/messages/thread_shown.h"

#include <algorithm>

namespace {

const QString unknownCode = QStringLiteral("unknown");

bool sameRecord(const MessageEntity& a, const MessageEntity& b) {
    return a.content == b.content && a.buyerId == b.buyerId && a.createdAt == b.createdAt;
}

bool isInFlight(qint64 buyerId, const MessageEntity& record) {
    return record.isSendMessage == MessageEntity::sending &&
           in_flight_replies::contains(buyerId, record.createdAt.value_or(QString()));
}

// A write-ahead copy whose failed copy the box also holds.
bool isDoubled(const QList<MessageEntity>& stored, const MessageEntity& record) {
    return record.isSendMessage == MessageEntity::sending &&
           std::any_of(stored.begin(), stored.end(), [&](const MessageEntity& other) {
               return other.isSendMessage == MessageEntity::failed && sameRecord(other, record);
           });
}

// The records of `candidates` (indexes into `stored`) whose server copy the page holds, each
// copy claimed once, none that a row `shown` holds.
QList<qsizetype> deliveredRecords(const QList<MessageEntity>& stored, QList<qsizetype> candidates,
                                  const QList<MessageEntity>& page,
                                  const QList<MessageEntity>& shown) {
    QList<qsizetype> delivered;
    // Oldest copy first, so it confirms the oldest record.
    for (auto copy = page.rbegin(); copy != page.rend(); ++copy) {
        if (thread_merge::isUnconfirmed(*copy) ||
            thread_shown::holds(shown, copy->messageId.value_or(0)))
            continue;
        QList<MessageEntity> open;
        for (qsizetype index : candidates)
            open.append(stored[index]);
        const qsizetype at = thread_merge::indexOfSame(open, *copy);
        if (at < 0)
            continue;
        delivered.append(candidates.takeAt(at));
    }
    return delivered;
}

} // namespace

FailedMessageMerge FailedMessageMerge::of(qint64 buyerId, const QList<MessageEntity>& stored,
                                          const QList<MessageEntity>& page,
                                          const QList<MessageEntity>& shown) {
    QList<qsizetype> candidates;
    for (qsizetype i = 0; i < stored.size(); ++i)
        if (stored[i].buyerId == buyerId && !isInFlight(buyerId, stored[i]) &&
            !isDoubled(stored, stored[i]))
            candidates.append(i);
    const QList<qsizetype> delivered = deliveredRecords(stored, candidates, page, shown);

    FailedMessageMerge out;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const MessageEntity& record = stored[i];
        if (record.buyerId != buyerId)
            continue;
        if (delivered.contains(i) || isDoubled(stored, record)) {
            out.stale.append(record);
            continue;
        }
        if (record.isSendMessage != MessageEntity::sending || isInFlight(buyerId, record)) {
            out.shown.append(record);
            continue;
        }
        MessageEntity::Changes failed;
        failed.isSendMessage = MessageEntity::failed;
        if (!record.logMessage)
            failed.logMessage = unknownCode;
        out.shown.append(record.copyWith(failed));
    }
    return out;
}
