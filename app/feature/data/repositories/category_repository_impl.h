/*
 * Declares the CategoryRepository implementation over one remote data source, with no state of its
 * own.
 */
#pragma once

#include "feature/domain/repositories/category_repository.h"

class RemoteDataSource;

class CategoryRepositoryImpl : public CategoryRepository {
public:
    explicit CategoryRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<CategoryEntity> addCategory(const CategoryParam& param) override;
    QCoro::Task<QString> deleteCategory(const CategoryEntity& category) override;
    QCoro::Task<CategoryEntity> editCategory(const CategoryParam& param) override;
    QCoro::Task<QList<CategoryEntity>> getCategoryList(const CategoryListParam& param) override;

private:
    /* Not owned; being a reference, it is bound at construction and can't be changed later. */
    RemoteDataSource& m_remote;
};
