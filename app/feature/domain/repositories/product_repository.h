/*
 * Interface for reading products asynchronously, with the result in one ProductData, not a list.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

struct ProductData;
struct ProductParam;

// A store's products.
class ProductRepository {
public:
    virtual ~ProductRepository() = default;

    virtual QCoro::Task<ProductData> getProducts(const ProductParam& param) = 0;
};
