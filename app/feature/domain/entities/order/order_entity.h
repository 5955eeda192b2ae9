#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One order as listed for a buyer and as carried in an order message: toJson is exactly the
// message's extra_info.
struct OrderEntity {
    Q_GADGET
    Q_PROPERTY(qint64 attachmentType MEMBER attachmentType)

public:
    static constexpr qint64 kAttachmentType = 4;

    std::optional<QString> orderId;
    std::optional<QString> orderIdOmni;
    std::optional<QString> orderImgUrl;
    std::optional<qint64> originalPriceTotal;
    std::optional<qint64> grandTotal;
    qint64 attachmentType = kAttachmentType;
    std::optional<QString> orderStatus;
    std::optional<QString> shippingCarrierOrder;
    std::optional<QString> paymentMethod;
    std::optional<QString> wmsStatus;
    std::optional<QString> marketPlaceStatus;
    std::optional<QString> transactionDate;
    std::optional<bool> isOriginalTokopedia;
    std::optional<QString> trackingNumber;
    std::optional<qint64> channelId;

    bool operator==(const OrderEntity&) const = default;

    static std::span<const RecordField<OrderEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static OrderEntity fromJson(const QJsonObject& json);
    static QList<OrderEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;

    // Marketplaces send the order number as a text or a number: a text stays, a number becomes
    // its decimal text ("812", "812.5"); anything else gives no id.
    static std::optional<QString> orderIdParser(const QJsonValue& value);
};
