/*
 * Holds the outcome of one order load and exposes it to QML through read-only flags derived from a
 * single status, so at most one of them is true; while idle, none is.
 */
#pragma once

#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/order/order_detail_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One order's detail for the order-detail and tracking views: idle, loading, loaded (the
// detail) or failed (the text).
struct OrderState {
    Q_GADGET
    QML_VALUE_TYPE(orderState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant detail READ detailValue)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    std::optional<OrderDetailEntity> detail;
    // Empty unless the load failed, and possibly empty then too, so test failed rather than this
    // text.
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    // Without a detail QML gets null rather than undefined, so a binding can compare it with null.
    QVariant detailValue() const {
        return detail ? QVariant(detail->toVariantMap()) : QVariant::fromValue(nullptr);
    }

    bool operator==(const OrderState&) const = default;
};
