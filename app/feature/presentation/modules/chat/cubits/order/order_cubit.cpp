/*
 * Loads one order's detail and publishes it as loading, then loaded or failed. The QML entry point
 * starts the coroutine detached, and the outcome reaches the views through the state alone. The
 * shared request counter ties each answer to the newest load.
 */
#include "cubits/order/order_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/order/order_detail_param.h"
#include "feature/domain/usecases/order/get_order_detail_use_case.h"
#include "injection/service_locator.h"

OrderCubit::OrderCubit(QObject* parent)
    : OrderCubit(di().get<GetOrderDetailUseCase>(), parent) {}

OrderCubit::OrderCubit(GetOrderDetailUseCase& detail, QObject* parent)
    : Cubit(OrderState{}, parent)
    , m_detail(detail) {}

QCoro::Task<> OrderCubit::getDetailOrder(qint64 buyerId, QString orderId, qint64 storeId) {
    // An order message without an order id names "-1": no such order, and no request for it.
    if (orderId == QLatin1String(kNoOrder)) {
        // Drops the answer of an earlier load still under way, which would otherwise replace this
        // failure with another order's detail.
        m_requests.advance();
        emitState({DataStatusEnum::failed, std::nullopt, QString::fromLatin1(kNotFound)});
        co_return;
    }
    // Clears the previous detail, so a view never shows the old order while the new one loads.
    emitState({DataStatusEnum::loading, std::nullopt, {}});
    OrderDetailParam param;
    param.buyerId = buyerId;
    param.orderId = std::move(orderId);
    param.storeId = storeId;
    co_await awaitedRequest(
        *this, m_requests, invokeKeeping(m_detail, std::move(param)),
        [this](OrderDetailEntity detail) {
            emitState({DataStatusEnum::loaded, std::move(detail), {}});
        },
        [this](const RequestFailure& failure) {
            emitState({DataStatusEnum::failed, std::nullopt,
                       failure.fromServer
                           ? failure.serverMessageOr(QString())
                           : screen_texts::text("orders_load_failed",
                                                screen_texts::failedWithoutScreen())});
        });
}

// The coroutine takes the id by value, so the caller's string need not outlive this call.
void OrderCubit::load(qint64 buyerId, const QString& orderId, qint64 storeId) {
    runDetached(getDetailOrder(buyerId, orderId, storeId));
}
