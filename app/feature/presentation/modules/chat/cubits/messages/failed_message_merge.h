#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QList>

// How the failed-message box joins the first page of a thread. The box holds failed replies
// (send status -1) and the write-ahead copies of replies being sent (send status 0). A record
// the page holds the server's copy of was delivered: it leaves the box. A page row the thread
// already shows holds its own message and is nobody's copy. A write-ahead copy whose send was
// cut off shows as failed.
struct FailedMessageMerge {
    // The rows to join the page, in stored order.
    QList<MessageEntity> shown;
    // Box records that are no longer needed (delivered, or doubled by a failed copy).
    QList<MessageEntity> stale;

    static FailedMessageMerge of(qint64 buyerId, const QList<MessageEntity>& stored,
                                 const QList<MessageEntity>& page,
                                 const QList<MessageEntity>& shown = {});
};
