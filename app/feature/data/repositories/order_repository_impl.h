/*
 * Declares the order repository, whose two queries share one borrowed remote data source that must
 * stay alive as long as the repository.
 */
#pragma once

#include "feature/domain/repositories/order_repository.h"

class RemoteDataSource;

class OrderRepositoryImpl : public OrderRepository {
public:
    explicit OrderRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<OrderDetailEntity> getOrderDetail(const OrderDetailParam& param) override;
    QCoro::Task<QList<OrderEntity>> getOrders(const OrderParam& param) override;

private:
    RemoteDataSource& m_remote;
};
