/*
 * Loads a buyer's orders page by page for a searchable list. A new search, the next page and a
 * refresh all go through getOrders, where panel_list derives the request and the loading state
 * from the current state, then joins the answer to it.
 */
#include "cubits/orders/orders_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/utils/detached_task.h"
#include "cubits/panel_list/panel_list.h"
#include "feature/domain/usecases/order/get_orders_use_case.h"
#include "injection/service_locator.h"

OrdersCubit::OrdersCubit(QObject* parent)
    : OrdersCubit(di().get<GetOrdersUseCase>(), parent) {}

OrdersCubit::OrdersCubit(GetOrdersUseCase& orders, QObject* parent)
    : Cubit(OrdersState{}, parent)
    , m_orders(orders) {}

QCoro::Task<> OrdersCubit::getOrders(bool isRefresh, std::optional<OrderParam> param) {
    // No start means nothing to ask: the state stays as it is and no request goes out.
    auto start = panel_list::start<OrdersState, &OrdersState::orders>(state(), isRefresh, param);
    if (!start)
        co_return;
    emitState(start->loading);
    const OrderParam asked = start->request;
    co_await awaitedRequest(
        *this, m_requests, invokeKeeping(m_orders, asked),
        [this, asked](QList<OrderEntity> rows) {
            // Only an empty page ends the list: after a page of 3 rows another is still asked for.
            // It is read before the rows are moved away.
            const bool isLastPage = rows.isEmpty();
            emitState(panel_list::loaded<OrdersState, &OrdersState::orders>(
                state(), asked, std::move(rows), isLastPage));
        },
        [this](const RequestFailure& failure) {
            emitState(panel_list::failed(
                state(), failure.serverMessageOr(screen_texts::text(
                             "orders_load_failed", screen_texts::failedWithoutScreen()))));
        });
}

void OrdersCubit::load(qint64 buyerId, qint64 storeId, const QString& search) {
    OrderParam param;
    param.buyerId = buyerId;
    param.storeId = storeId;
    // An empty search leaves the filter unset instead of sending an empty text.
    if (!search.isEmpty())
        param.q = search;
    runDetached(getOrders(false, param));
}

void OrdersCubit::loadNextPage() {
    runDetached(getOrders());
}

void OrdersCubit::refresh() {
    runDetached(getOrders(true));
}
