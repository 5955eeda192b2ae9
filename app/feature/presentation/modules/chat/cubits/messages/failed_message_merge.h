#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QDateTime>
#include <QList>
#include <chrono>

// How the failed-message box joins the first page of a thread. The box holds failed replies
// (send status -1) and the write-ahead copies of replies being sent (send status 0). A copy
// whose send was cut off shows as failed, unless the page already holds it: an own message of
// the same content created within the send window, meaning the backend got it.
struct FailedMessageMerge {
    static constexpr std::chrono::minutes sendWindow{10};
    static constexpr std::chrono::minutes clockSkew{1};

    // The rows to put in front of the page, in stored order.
    QList<MessageEntity> shown;
    // Box records that are no longer needed (delivered, or doubled by a failed copy).
    QList<MessageEntity> stale;

    static FailedMessageMerge of(qint64 buyerId, const QList<MessageEntity>& stored,
                                 const QList<MessageEntity>& page);

    // A record's ISO time; invalid when there is none.
    static QDateTime timeOf(const std::optional<QString>& text);
    // Whether an own message created at `at` can be the backend's copy of a reply created at
    // `start`: within the send window after it, the clock skew before it allowed.
    static bool withinSendWindow(const QDateTime& start, const QDateTime& at);
};
