/*
 * Serves order lists and single order details straight from the remote data source. The parameter
 * goes on by reference and the remote task comes back as it is, so each call is a fresh query and
 * no order is kept here.
 */
#include "feature/data/repositories/order_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/order/order_detail_entity.h"
#include "feature/domain/entities/order/order_detail_param.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/order/order_param.h"

OrderRepositoryImpl::OrderRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<OrderDetailEntity> OrderRepositoryImpl::getOrderDetail(const OrderDetailParam& param) {
    return m_remote.getOrderDetail(param);
}

QCoro::Task<QList<OrderEntity>> OrderRepositoryImpl::getOrders(const OrderParam& param) {
    return m_remote.getOrders(param);
}
