/*
 * Sends category work to the remote data source, call for call, and returns the remote task
 * without awaiting it.
 */
#include "feature/data/repositories/category_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/entities/quick_reply/category_param.h"

CategoryRepositoryImpl::CategoryRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<CategoryEntity> CategoryRepositoryImpl::addCategory(const CategoryParam& param) {
    return m_remote.addCategory(param);
}

// Takes the whole entity, not just an id, and answers with a string, where adding and editing each
// answer with a CategoryEntity.
QCoro::Task<QString> CategoryRepositoryImpl::deleteCategory(const CategoryEntity& category) {
    return m_remote.deleteCategory(category);
}

QCoro::Task<CategoryEntity> CategoryRepositoryImpl::editCategory(const CategoryParam& param) {
    return m_remote.editCategory(param);
}

QCoro::Task<QList<CategoryEntity>>
CategoryRepositoryImpl::getCategoryList(const CategoryListParam& param) {
    return m_remote.getCategoryList(param);
}
