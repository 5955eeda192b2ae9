#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/order/order_history_entity.h"
#include "feature/domain/entities/order/order_item_entity.h"
#include "feature/domain/entities/order/order_step_entity.h"
#include "feature/domain/entities/order/tracking_info_entity.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The detail of one order: its lines, progress, status history and shipment tracking. Read
// only; the app never sends it back.
struct OrderDetailEntity {
    Q_GADGET
    Q_PROPERTY(QList<OrderStepEntity> steps MEMBER steps)
    Q_PROPERTY(QList<TrackingInfoEntity> trackingInfo MEMBER trackingInfo)

public:
    // The text form of whatever the backend sent ("812", "true").
    std::optional<QString> orderId;
    std::optional<QString> orderIdOmni;
    std::optional<qint64> grandTotal;
    std::optional<qint64> originalPriceTotal;
    std::optional<qint64> totalQty;
    std::optional<QString> note;
    std::optional<QString> shippingCarrierOrder;
    std::optional<QString> paymentMethod;
    std::optional<QString> wmsStatus;
    std::optional<QList<OrderItemEntity>> items;
    std::optional<OrderStepEntity> currentStep;
    // getSteps of the current step; empty without one.
    QList<OrderStepEntity> steps;
    std::optional<QString> transactionDate;
    // The history as shown (getStepsV2 of the reply's list).
    std::optional<QList<OrderHistoryEntity>> orderHistory;
    std::optional<bool> isOriginalTokopedia;
    std::optional<QString> trackingNumber;
    QList<TrackingInfoEntity> trackingInfo;

    bool operator==(const OrderDetailEntity&) const = default;

    static std::span<const RecordField<OrderDetailEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static OrderDetailEntity fromJson(const QJsonObject& json);
};
