/*
 * Asynchronous interface for quick-reply categories, where adding and editing give back an entity
 * and deleting only a text.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

struct CategoryEntity;
struct CategoryListParam;
struct CategoryParam;

// Quick-reply categories.
class CategoryRepository {
public:
    virtual ~CategoryRepository() = default;

    virtual QCoro::Task<CategoryEntity> addCategory(const CategoryParam& param) = 0;
    // Takes a whole entity rather than an id, such as one from getCategoryList.
    virtual QCoro::Task<QString> deleteCategory(const CategoryEntity& category) = 0;
    virtual QCoro::Task<CategoryEntity> editCategory(const CategoryParam& param) = 0;
    virtual QCoro::Task<QList<CategoryEntity>> getCategoryList(const CategoryListParam& param) = 0;
};
