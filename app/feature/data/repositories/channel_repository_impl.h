/*
 * Declares the ChannelRepository implementation that draws on one borrowed remote data source.
 */
#pragma once

#include "feature/domain/repositories/channel_repository.h"

class RemoteDataSource;

class ChannelRepositoryImpl : public ChannelRepository {
public:
    explicit ChannelRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<QString> changeStatusStore(const ChangeStatusParam& param) override;
    QCoro::Task<QString>
    connectOmnichannelStore(const ConnectOmnichannelStoresParam& param) override;
    QCoro::Task<QList<ChannelStoreEntity>>
    getChannelStores(const ChannelStoreParam& param) override;
    QCoro::Task<QList<ChannelEntity>> getChannelsByGroup(const ChannelGroupParam& param) override;
    QCoro::Task<QList<IntegrateChannelEntity>> getIntegrateChannel() override;
    QCoro::Task<QList<OmnichannelEntity>> getOmnichannelStores(qint64 channelId) override;
    QCoro::Task<StoreIssueEntity> getStoresIssue() override;
    /* Returns a plain number, unlike the optional counts in ChatRepositoryImpl; a missing remote
       total comes back as 0. */
    QCoro::Task<qint64> getTotalChannelIssue(qint64 channelId) override;
    QCoro::Task<QList<StoreTtsIssueEntity>> getTtsStoresIssue(const TtsStoreParam& param) override;
    QCoro::Task<QString> syncTtsStoresIssue(const QList<qint64>& storeIds) override;

private:
    /* Bound once and not owned, so the data source must be built before this repository and
       destroyed after it. */
    RemoteDataSource& m_remote;
};
