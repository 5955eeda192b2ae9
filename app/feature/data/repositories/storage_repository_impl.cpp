/*
 * Hands an image upload to the remote data source and passes its text answer back through the same
 * task.
 */
#include "feature/data/repositories/storage_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/upload/upload_image_param.h"

StorageRepositoryImpl::StorageRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<QString> StorageRepositoryImpl::uploadImage(const UploadImageParam& param) {
    return m_remote.uploadImage(param);
}
