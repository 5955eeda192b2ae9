/*
 * Answers the feature flag query by handing back the remote data source's own task, with nothing
 * cached or changed.
 */
#include "feature/data/repositories/flag_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/feature_flag/feature_flag_entity.h"

FlagRepositoryImpl::FlagRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<FeatureFlagEntity> FlagRepositoryImpl::getFeatureFlag() {
    return m_remote.getFeatureFlag();
}
