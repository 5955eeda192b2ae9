/*
 * Forwards a category change to CategoryRepository::editCategory and adds no step itself.
 */
#pragma once

#include "feature/domain/repositories/category_repository.h"
#include "feature/domain/usecases/use_case.h"

class EditCategoryUseCase : public ForwardingUseCase<&CategoryRepository::editCategory> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
