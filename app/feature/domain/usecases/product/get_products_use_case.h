/*
 * Fetches products by forwarding to ProductRepository::getProducts, with no filtering or sorting
 * here.
 */
#pragma once

#include "feature/domain/repositories/product_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetProductsUseCase : public ForwardingUseCase<&ProductRepository::getProducts> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
