#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/order/order_param.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The orders of the open conversation's buyer in its store, 25 a page as the agent scrolls; `param`
// names the buyer, store and search they were loaded for and the last page loaded.
struct OrdersState {
    Q_GADGET
    QML_VALUE_TYPE(ordersState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool loaded READ loaded)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(QVariant orders READ rowMaps)
    Q_PROPERTY(bool isLastPage MEMBER isLastPage)
    Q_PROPERTY(QString message READ messageText)
public:
    OrderParam param = initialParam();
    QList<OrderEntity> orders;
    bool isLastPage = false;
    std::optional<qint64> time;
    std::optional<QString> messageError;
    DataStatusEnum fetchStatus = DataStatusEnum::idle;

    static OrderParam initialParam() {
        OrderParam initial;
        initial.buyerId = -1;
        initial.storeId = -1;
        initial.page = 0;
        initial.pageSize = OrderParam::kPageSize;
        return initial;
    }

    bool loading() const { return fetchStatus == DataStatusEnum::loading; }
    bool loaded() const { return fetchStatus == DataStatusEnum::loaded; }
    bool failed() const { return fetchStatus == DataStatusEnum::failed; }
    // Loaded without a row.
    bool empty() const { return loaded() && orders.isEmpty(); }
    QVariant rowMaps() const { return record_values::toVariant(orders); }
    QString messageText() const { return messageError.value_or(QString()); }

    bool operator==(const OrdersState&) const = default;
};
