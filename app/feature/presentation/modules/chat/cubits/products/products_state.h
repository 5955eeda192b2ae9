/*
 * Holds one snapshot of the product list together with the query that produced it, and exposes it
 * to QML as read-only properties. The flags loading, loaded, failed and empty derive from
 * fetchStatus, so no two of the first three are true at once. Rows and message outlive a change of
 * status: while a next page loads or after it fails, the earlier rows remain.
 */
#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/product/product_entity.h"
#include "feature/domain/entities/product/product_param.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The products of the open conversation's store, 25 a page as the agent scrolls; `param` names
// the store and search they were loaded for and the last page loaded.
struct ProductsState {
    Q_GADGET
    QML_VALUE_TYPE(productsState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool loaded READ loaded)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(QVariant products READ rowMaps)
    Q_PROPERTY(bool isLastPage MEMBER isLastPage)
    Q_PROPERTY(QString message READ messageText)
public:
    ProductParam param = initialParam();
    QList<ProductEntity> products;
    bool isLastPage = false;
    std::optional<qint64> time;
    // Stays through the loading of a next page; a loaded page, a refresh or a new query clears it.
    std::optional<QString> messageError;
    DataStatusEnum fetchStatus = DataStatusEnum::idle;

    // Page 0 means nothing is loaded yet: the next page asked for is 0 + 1 = 1.
    static ProductParam initialParam() {
        ProductParam initial;
        initial.storeId = -1;
        initial.page = 0;
        initial.pageSize = ProductParam::kPageSize;
        return initial;
    }

    bool loading() const { return fetchStatus == DataStatusEnum::loading; }
    bool loaded() const { return fetchStatus == DataStatusEnum::loaded; }
    bool failed() const { return fetchStatus == DataStatusEnum::failed; }
    // Loaded without a row.
    bool empty() const { return loaded() && products.isEmpty(); }
    QVariant rowMaps() const { return record_values::toVariant(products); }
    QString messageText() const { return messageError.value_or(QString()); }

    // Compares time too, so two publications with the same rows and status still differ.
    bool operator==(const ProductsState&) const = default;
};
