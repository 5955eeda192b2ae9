#include "failed_message_merge.h"

#include "cubits/message/reply_failure_code.h"
#include "cubits/messages/thread_merge.h"
#include "feature/domain/replies/reply_ledger.h"

namespace {

QString createdAtOf(const MessageEntity& record) {
    return record.createdAt.value_or(QString());
}

bool sameRecord(const MessageEntity& a, const MessageEntity& b) {
    return a.content == b.content && a.buyerId == b.buyerId && a.createdAt == b.createdAt;
}

bool isInFlight(const ReplyLedger& ledger, qint64 buyerId, const MessageEntity& record) {
    return record.isSendMessage == MessageEntity::sending &&
           ledger.isInFlight(buyerId, createdAtOf(record));
}

// A record of a reply that a later record in the box holds a newer state of (a write-ahead copy
// followed by its failed copy, or by the copy that learnt its picture's upload address). One
// being sent is left to its send, which keeps the box right.
bool isOutdated(const ReplyLedger& ledger, qint64 buyerId, const QList<MessageEntity>& stored,
                qsizetype index) {
    const MessageEntity& record = stored[index];
    if (isInFlight(ledger, buyerId, record))
        return false;
    for (qsizetype later = index + 1; later < stored.size(); ++later)
        if (sameRecord(stored[later], record))
            return true;
    return false;
}

// The records of `candidates` (indexes into `stored`) whose server copy the page holds, each
// copy claimed once, none that belongs to another message.
QList<qsizetype> deliveredRecords(const ReplyLedger& ledger, qint64 buyerId,
                                  const QList<MessageEntity>& stored, QList<qsizetype> candidates,
                                  const QList<MessageEntity>& page,
                                  QList<FailedMessageMerge::Copy>& copies) {
    QList<qsizetype> delivered;
    // Oldest copy first, so it confirms the oldest record.
    for (auto copy = page.rbegin(); copy != page.rend(); ++copy) {
        if (thread_merge::isUnconfirmed(*copy))
            continue;
        const qint64 id = copy->messageId.value_or(0);
        QList<qsizetype> open;
        QList<MessageEntity> records;
        for (qsizetype index : std::as_const(candidates)) {
            if (ledger.isClaimed(buyerId, id, createdAtOf(stored[index])))
                continue;
            open.append(index);
            records.append(stored[index]);
        }
        const qsizetype at = thread_merge::indexOfSame(records, *copy);
        if (at < 0)
            continue;
        delivered.append(open[at]);
        candidates.removeOne(open[at]);
        copies.append({id, createdAtOf(records[at])});
    }
    return delivered;
}

} // namespace

FailedMessageMerge FailedMessageMerge::of(const ReplyLedger& ledger, qint64 buyerId,
                                          const QList<MessageEntity>& stored,
                                          const QList<MessageEntity>& page) {
    FailedMessageMerge out;
    QList<bool> outdated(stored.size(), false);
    QList<qsizetype> candidates;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i].buyerId != buyerId)
            continue;
        outdated[i] = isOutdated(ledger, buyerId, stored, i);
        if (!outdated[i] && !isInFlight(ledger, buyerId, stored[i]))
            candidates.append(i);
    }
    const QList<qsizetype> delivered =
        deliveredRecords(ledger, buyerId, stored, candidates, page, out.copies);

    for (qsizetype i = 0; i < stored.size(); ++i) {
        const MessageEntity& record = stored[i];
        if (record.buyerId != buyerId)
            continue;
        if (outdated[i] || delivered.contains(i)) {
            out.stale.append(record);
            continue;
        }
        MessageEntity row = record;
        if (record.isSendMessage == MessageEntity::sending &&
            !isInFlight(ledger, buyerId, record)) {
            // Cut off mid-send: nobody saw its answer.
            row.isSendMessage = MessageEntity::failed;
            if (!row.logMessage)
                row.logMessage = replyOutcomeUnknownCode();
        }
        // Its "Kirim Ulang" is under way: no second one until it ends.
        if (row.isSendMessage == MessageEntity::failed &&
            ledger.isResending(buyerId, createdAtOf(record)))
            row.resendStatus = 0;
        out.shown.append(row);
    }
    return out;
}
