#pragma once

#include <QJsonObject>
#include <QObject>

// Closes (solves) a conversation, or opens it again.
struct CloseChatParam {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)
    Q_PROPERTY(bool isClosed MEMBER isClosed)

public:
    qint64 buyerId = 0;
    bool isClosed = false;

    bool operator==(const CloseChatParam&) const = default;

    // {"buyer_id", "is_closed"}
    QJsonObject toJson() const;
};
