/*
 * Declares the product repository over a remote data source it borrows and must not outlive.
 */
#pragma once

#include "feature/domain/repositories/product_repository.h"

class RemoteDataSource;

class ProductRepositoryImpl : public ProductRepository {
public:
    explicit ProductRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<ProductData> getProducts(const ProductParam& param) override;

private:
    RemoteDataSource& m_remote;
};
