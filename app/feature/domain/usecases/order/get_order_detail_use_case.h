/*
 * Fetches an order's details through OrderRepository::getOrderDetail; the list has its own use
 * case.
 */
#pragma once

#include "feature/domain/repositories/order_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetOrderDetailUseCase : public ForwardingUseCase<&OrderRepository::getOrderDetail> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
