#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/order/order_state.h"

#include <QCoro/QCoroTask>

class GetOrderDetailUseCase;

// The detail of one order, with its status history and tracking. A newer load drops the
// answer of an older one.
class OrderCubit : public PELNARI_CUBIT(OrderState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(OrderCubit, OrderState)
public:
    // The order id of an order message that carries none, and the failure text it gets.
    static constexpr const char* kNoOrder = "-1";
    static constexpr const char* kNotFound = "data_not_found";

    explicit OrderCubit(QObject* parent = nullptr);
    explicit OrderCubit(GetOrderDetailUseCase& detail, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails. A failure carries the
    // server's text (empty when it sent none) or the general text of a failed order load.
    // "-1" fails as "data_not_found" without a request.
    QCoro::Task<> getDetailOrder(qint64 buyerId, QString orderId, qint64 storeId);
    Q_INVOKABLE void load(qint64 buyerId, const QString& orderId, qint64 storeId);

private:
    GetOrderDetailUseCase& m_detail;
};
