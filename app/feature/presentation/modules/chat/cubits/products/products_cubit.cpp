/*
 * Pages through a store's products for the panel. The load, loadNextPage and refresh methods start
 * getProducts detached, so its result shows only through the published state. There
 * panel_list::start picks the page or ignores the call, and the answer or failure is then merged
 * into the state held at that moment.
 */
#include "cubits/products/products_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/utils/detached_task.h"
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
    // Published before the request, so a loadNextPage made meanwhile finds the state loading and
    // is ignored.
    emitState(start->loading);
    const ProductParam asked = start->request;
    co_await awaitedRequest(
        *this, m_requests, invokeKeeping(m_products, asked),
        [this, asked](ProductData page) {
            // Only an empty page ends the list: with rows on pages 1 and 2, page 3 comes back
            // empty and becomes param.page, and a later loadNextPage asks for page 3 again.
            const bool isLastPage = page.data.isEmpty();
            emitState(panel_list::loaded<ProductsState, &ProductsState::products>(
                state(), asked, std::move(page.data), isLastPage));
        },
        [this](const RequestFailure& failure) {
            emitState(panel_list::failed(
                state(), failure.serverMessageOr(screen_texts::text(
                             "products_load_failed", screen_texts::failedWithoutScreen()))));
        });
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
