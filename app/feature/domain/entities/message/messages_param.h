#pragma once

#include "core/services/http/api_query.h"

#include <QJsonObject>
#include <QObject>

// One page of a conversation's history: 50 for the thread, 10 for the newest-message probe.
struct MessagesParam {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)
    Q_PROPERTY(qint64 cursor MEMBER cursor)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)

public:
    qint64 buyerId = 0;
    qint64 cursor = 0;
    qint64 pageSize = 50;

    bool operator==(const MessagesParam&) const = default;

    // The query {"cursor", "pageSize"}; the buyer id goes into the path.
    ApiQuery getParams() const;
    // {"id", "cursor", "pageSize"}
    QJsonObject toJson() const;
};
