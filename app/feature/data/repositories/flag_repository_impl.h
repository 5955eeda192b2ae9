/*
 * Declares the flag repository, which borrows a remote data source that must outlive it.
 */
#pragma once

#include "feature/domain/repositories/flag_repository.h"

class RemoteDataSource;

class FlagRepositoryImpl : public FlagRepository {
public:
    explicit FlagRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<FeatureFlagEntity> getFeatureFlag() override;

private:
    RemoteDataSource& m_remote;
};
