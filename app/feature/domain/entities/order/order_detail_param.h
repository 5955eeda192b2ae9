#pragma once

#include <QObject>
#include <QString>

// The ids of one order detail request; they all go into the path.
struct OrderDetailParam {
    Q_GADGET
    Q_PROPERTY(QString orderId MEMBER orderId)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)

public:
    // "-1" when an order message carries no order id.
    QString orderId;
    qint64 storeId = 0;
    qint64 buyerId = 0;

    bool operator==(const OrderDetailParam&) const = default;
};
