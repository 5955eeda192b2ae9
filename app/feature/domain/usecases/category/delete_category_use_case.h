/*
 * Forwards a deletion to CategoryRepository::deleteCategory, with no check for remaining contents
 * here.
 */
#pragma once

#include "feature/domain/repositories/category_repository.h"
#include "feature/domain/usecases/use_case.h"

class DeleteCategoryUseCase : public ForwardingUseCase<&CategoryRepository::deleteCategory> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
