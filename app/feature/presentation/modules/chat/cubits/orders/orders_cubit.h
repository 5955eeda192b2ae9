#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/orders/orders_state.h"

#include <QCoro/QCoroTask>
#include <optional>

class GetOrdersUseCase;

// The open conversation buyer's orders for the commerce panel, one page per call (see
// panel_list.h): the next page as the agent scrolls, page 1 again on a refresh, or page 1 of
// a new query (another buyer, store or search), whose answer is the only one that shows.
class OrdersCubit : public PELNARI_CUBIT(OrdersState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(OrdersCubit, OrdersState)
public:
    explicit OrdersCubit(QObject* parent = nullptr);
    explicit OrdersCubit(GetOrdersUseCase& orders, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails.
    QCoro::Task<> getOrders(bool isRefresh = false, std::optional<OrderParam> param = {});

    // Page 1 of the buyer's orders in the store; an empty search lists them all.
    Q_INVOKABLE void load(qint64 buyerId, qint64 storeId, const QString& search = {});
    Q_INVOKABLE void loadNextPage();
    Q_INVOKABLE void refresh();

private:
    GetOrdersUseCase& m_orders;
};
