#include "cubits/products/products_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/panel_list/panel_list.h"
#include "feature/domain/entities/product/product_data.h"
#include "feature/domain/usecases/product/get_products_use_case.h"
#include "injection/service_locator.h"

ProductsCubit::ProductsCubit(QObject* parent)
    : ProductsCubit(di().get<GetProductsUseCase>(), parent) {}

ProductsCubit::ProductsCubit(GetProductsUseCase& products, QObject* parent)
    : Cubit(ProductsState{}, parent)
    , m_products(products) {}

QCoro::Task<> ProductsCubit::getProducts(bool isRefresh, std::optional<ProductParam> param) {
    auto start =
        panel_list::start<ProductsState, &ProductsState::products>(state(), isRefresh, param);
    if (!start)
        co_return;
    emitState(start->loading);
    const RequestTicket ticket = takeTicket(m_requests);
    const ProductParam asked = start->request;
    QCoro::Task<ActionOutcome<ProductData>> work = attempt(m_products.invoke(asked));
    ActionOutcome<ProductData> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (outcome.value) {
        const bool isLastPage = outcome.value->data.isEmpty();
        emitState(panel_list::loaded<ProductsState, &ProductsState::products>(
            state(), asked, std::move(outcome.value->data), isLastPage));
    } else {
        emitState(panel_list::failed(
            state(), outcome.failure->messageOr(screen_texts::text(
                         "products_load_failed", screen_texts::failedWithoutScreen()))));
    }
}

void ProductsCubit::load(qint64 storeId, const QString& search) {
    ProductParam param;
    param.storeId = storeId;
    if (!search.isEmpty())
        param.q = search;
    runDetached(getProducts(false, param));
}

void ProductsCubit::loadNextPage() {
    runDetached(getProducts());
}

void ProductsCubit::refresh() {
    runDetached(getProducts(true));
}
