/*
 * Declares the storage repository, which borrows a remote data source that must outlive it.
 */
#pragma once

#include "feature/domain/repositories/storage_repository.h"

class RemoteDataSource;

class StorageRepositoryImpl : public StorageRepository {
public:
    explicit StorageRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<QString> uploadImage(const UploadImageParam& param) override;

private:
    RemoteDataSource& m_remote;
};
