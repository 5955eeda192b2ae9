/*
 * Fetches categories by forwarding to CategoryRepository::getCategoryList; no sorting or filtering
 * happens here.
 */
#pragma once

#include "feature/domain/repositories/category_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetCategoryListUseCase : public ForwardingUseCase<&CategoryRepository::getCategoryList> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
