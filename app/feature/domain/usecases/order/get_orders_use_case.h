/*
 * Fetches orders by forwarding to OrderRepository::getOrders, with no filtering or sorting here.
 */
#pragma once

#include "feature/domain/repositories/order_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetOrdersUseCase : public ForwardingUseCase<&OrderRepository::getOrders> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
