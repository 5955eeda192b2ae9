/*
 * Serves buyer profiles and tag updates through the remote data source, returning its tasks
 * unchanged.
 */
#include "feature/data/repositories/buyer_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/entities/tag/tag_response_entity.h"

BuyerRepositoryImpl::BuyerRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<BuyerProfileEntity> BuyerRepositoryImpl::getProfile(const ProfileParam& param) {
    // Only the buyerId is sent on; any other field of param has no effect on this read.
    return m_remote.getProfile(param.buyerId);
}

QCoro::Task<TagResponseEntity> BuyerRepositoryImpl::updateTag(const ProfileParam& param) {
    return m_remote.updateTag(param);
}
