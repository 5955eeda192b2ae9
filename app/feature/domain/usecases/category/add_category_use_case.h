/*
 * Forwards a new category to CategoryRepository::addCategory, with no check for duplicates here.
 */
#pragma once

#include "feature/domain/repositories/category_repository.h"
#include "feature/domain/usecases/use_case.h"

class AddCategoryUseCase : public ForwardingUseCase<&CategoryRepository::addCategory> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
