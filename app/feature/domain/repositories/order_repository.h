/*
 * Asynchronous interface for reading orders: a list of OrderEntity, or one order's detail as a
 * type of its own.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

struct OrderDetailEntity;
struct OrderDetailParam;
struct OrderEntity;
struct OrderParam;

// A buyer's orders.
class OrderRepository {
public:
    virtual ~OrderRepository() = default;

    virtual QCoro::Task<OrderDetailEntity> getOrderDetail(const OrderDetailParam& param) = 0;
    virtual QCoro::Task<QList<OrderEntity>> getOrders(const OrderParam& param) = 0;
};
