#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QList>
#include <QString>

class ReplyLedger;

// How the failed-message box joins the first page of a thread. The box holds failed replies
// (send status -1) and the write-ahead copies of replies being sent (send status 0), each
// later copy of a reply a newer state of it. A record the page holds the server's copy of was
// delivered: it leaves the box. A page row that confirmed another send (ReplyLedger) is
// nobody else's copy. A write-ahead copy whose send was cut off shows as failed with its outcome
// unknown: the server may hold it, and it is looked for before it goes again.
struct FailedMessageMerge {
    struct Copy {
        qint64 messageId = 0;
        // The created-at of the record it confirmed.
        QString createdAt;
        bool operator==(const Copy&) const = default;
    };

    // The rows to join the page, in stored order.
    QList<MessageEntity> shown;
    // Box records that are no longer needed (delivered, or followed by a newer copy).
    QList<MessageEntity> stale;
    // The page rows found to be delivered records: each is that record's reply.
    QList<Copy> copies;

    static FailedMessageMerge of(const ReplyLedger& ledger, qint64 buyerId,
                                 const QList<MessageEntity>& stored,
                                 const QList<MessageEntity>& page);
};
