/*
 * Forwards store and channel requests to the remote data source. The methods return the remote
 * task itself, with one exception: getTotalChannelIssue awaits its result so as to replace a
 * missing count. No answers are kept here, so a repeated call asks the remote data source again.
 */
#include "feature/data/repositories/channel_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/store/channel_entity.h"
#include "feature/domain/entities/store/channel_group_param.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"
#include "feature/domain/entities/store/integrate_channel_entity.h"
#include "feature/domain/entities/store/omnichannel_entity.h"
#include "feature/domain/entities/store/store_issue_entity.h"
#include "feature/domain/entities/store/store_tts_issue_entity.h"
#include "feature/domain/entities/store/tts_store_param.h"

ChannelRepositoryImpl::ChannelRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<QString> ChannelRepositoryImpl::changeStatusStore(const ChangeStatusParam& param) {
    return m_remote.changeStatusStore(param);
}

QCoro::Task<QString>
ChannelRepositoryImpl::connectOmnichannelStore(const ConnectOmnichannelStoresParam& param) {
    return m_remote.connectOmnichannelStore(param);
}

QCoro::Task<QList<ChannelStoreEntity>>
ChannelRepositoryImpl::getChannelStores(const ChannelStoreParam& param) {
    return m_remote.getChannelStores(param);
}

// The remote method is named getChannelByGroup, in the singular, yet still yields a list.
QCoro::Task<QList<ChannelEntity>>
ChannelRepositoryImpl::getChannelsByGroup(const ChannelGroupParam& param) {
    return m_remote.getChannelByGroup(param);
}

QCoro::Task<QList<IntegrateChannelEntity>> ChannelRepositoryImpl::getIntegrateChannel() {
    return m_remote.getIntegrate();
}

QCoro::Task<QList<OmnichannelEntity>>
ChannelRepositoryImpl::getOmnichannelStores(qint64 channelId) {
    return m_remote.getOmnichannelStores(channelId);
}

QCoro::Task<StoreIssueEntity> ChannelRepositoryImpl::getStoresIssue() {
    return m_remote.getStoresIssue();
}

// This has to be a coroutine because the remote result is optional and the interface promises a
// plain number.
QCoro::Task<qint64> ChannelRepositoryImpl::getTotalChannelIssue(qint64 channelId) {
    const std::optional<qint64> total = co_await m_remote.getTotalChannelIssue(channelId);
    // A missing total becomes 0 while a total of 7 stays 7, so callers can't tell no total from a
    // total of zero.
    co_return total.value_or(0);
}

QCoro::Task<QList<StoreTtsIssueEntity>>
ChannelRepositoryImpl::getTtsStoresIssue(const TtsStoreParam& param) {
    return m_remote.getTtsStoresIssue(param);
}

// The ids go over in one call, and an empty list is forwarded as it is.
QCoro::Task<QString> ChannelRepositoryImpl::syncTtsStoresIssue(const QList<qint64>& storeIds) {
    return m_remote.syncTtsStoresIssue(storeIds);
}
