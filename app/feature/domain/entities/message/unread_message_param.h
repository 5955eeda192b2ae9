#pragma once

#include <QObject>

// Marks one conversation unread.
struct UnreadMessageParam {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)

public:
    qint64 buyerId = 0;
};
