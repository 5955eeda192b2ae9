/*
 * Passes a product query to the remote data source and returns its task unchanged, keeping no
 * products between calls.
 */
#include "feature/data/repositories/product_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/product/product_data.h"
#include "feature/domain/entities/product/product_param.h"

ProductRepositoryImpl::ProductRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<ProductData> ProductRepositoryImpl::getProducts(const ProductParam& param) {
    return m_remote.getProducts(param);
}
