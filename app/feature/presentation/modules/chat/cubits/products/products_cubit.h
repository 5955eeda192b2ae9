#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/products/products_state.h"

#include <QCoro/QCoroTask>
#include <optional>

class GetProductsUseCase;

// The open conversation store's products for the commerce panel, one page per call (see
// panel_list.h): the next page as the agent scrolls, page 1 again on a refresh, or page 1 of
// a new query (another store or search), whose answer is the only one that shows.
class ProductsCubit : public PELNARI_CUBIT(ProductsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ProductsCubit, ProductsState)
public:
    explicit ProductsCubit(QObject* parent = nullptr);
    explicit ProductsCubit(GetProductsUseCase& products, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails.
    QCoro::Task<> getProducts(bool isRefresh = false, std::optional<ProductParam> param = {});

    // Page 1 of the store's products; an empty search lists them all.
    Q_INVOKABLE void load(qint64 storeId, const QString& search = {});
    Q_INVOKABLE void loadNextPage();
    Q_INVOKABLE void refresh();

private:
    GetProductsUseCase& m_products;
};
