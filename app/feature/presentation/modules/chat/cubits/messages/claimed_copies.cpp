#include "cubits/messages/claimed_copies.h"

#include "core/services/http/base_api_service.h"
#include "cubits/messages/thread_shown.h"

#include <QHash>
#include <QUrl>

namespace {

// By buyer, then server id: the created-at of the reply it confirmed. A few entries per reply
// sent in this run, for the backend they were sent to.
using Confirmed = QHash<qint64, QHash<qint64, QString>>;

// Server ids name the messages of one backend: once the program is moved to another, what was
// confirmed there names nothing here.
Confirmed& confirmed() {
    static Confirmed rows;
    static QUrl backend;
    const QUrl& now = BaseApiService::options().baseUrl;
    if (now != backend) {
        rows.clear();
        backend = now;
    }
    return rows;
}

} // namespace

namespace claimed_copies {

void noteConfirmed(qint64 buyerId, qint64 messageId, const QString& createdAt) {
    if (messageId > 0 && !createdAt.isEmpty())
        confirmed()[buyerId].insert(messageId, createdAt);
}

bool isClaimed(qint64 buyerId, qint64 messageId, const QString& createdAt,
               const QList<MessageEntity>& shown) {
    if (thread_shown::holds(shown, messageId))
        return true;
    const auto buyer = confirmed().constFind(buyerId);
    if (buyer == confirmed().cend())
        return false;
    const auto row = buyer->constFind(messageId);
    return row != buyer->cend() && *row != createdAt;
}

} // namespace claimed_copies
