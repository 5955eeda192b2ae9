/*
 * Fetches the connect text of each sales channel and renews a store's token, by way of the remote
 * data source. The connect calls return the remote task untouched, while refreshToken first picks
 * the remote call that fits the store's channel. A store without a usable id gets a fixed text
 * through the same kind of task, so callers await one result type either way.
 */
#include "feature/data/repositories/marketplace_repository_impl.h"

#include "core/constants/channel_ids.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/connect_lazada_param.h"
#include "feature/domain/entities/store/tokopedia_param.h"

MarketplaceRepositoryImpl::MarketplaceRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<QString> MarketplaceRepositoryImpl::getConnectLazada(const ConnectLazadaParam& param) {
    return m_remote.getConnectLazada(param);
}

QCoro::Task<QString> MarketplaceRepositoryImpl::getConnectShopee() {
    return m_remote.getConnectShopee();
}

QCoro::Task<QString> MarketplaceRepositoryImpl::getConnectTikTok() {
    return m_remote.getConnectTikTok();
}

QCoro::Task<QString> MarketplaceRepositoryImpl::getConnectTokopedia(const TokopediaParam& param) {
    return m_remote.getConnectTokopedia(param);
}

QCoro::Task<QString> MarketplaceRepositoryImpl::refreshToken(const ChannelStoreEntity& store) {
    // Checked before the channel, so a store lacking both ids gets the storeIdNotFound text and no
    // request is made.
    if (!store.storeId)
        return answered(MarketplaceRepository::storeIdNotFound());
    const qint64 storeId = *store.storeId;
    // A store with id 12 on the shopee channel ends in refreshTokenShopee(12). A missing channelId
    // counts as 0 and takes the default branch as long as no channel constant is 0.
    switch (store.channelId.value_or(0)) {
    case channel_ids::lazada:
        return m_remote.refreshTokenLazada(storeId);
    case channel_ids::shopee:
        return m_remote.refreshTokenShopee(storeId);
    case channel_ids::tokopedia:
        return m_remote.refreshTokenTokopedia(storeId);
    case channel_ids::tikTokShop:
        return m_remote.refreshTokenTikTok(storeId);
    default:
        return answered(MarketplaceRepository::channelIdNotFound());
    }
}

// Being a coroutine turns a ready text into a task, which lets refreshToken itself stay a plain
// function that returns tasks.
QCoro::Task<QString> MarketplaceRepositoryImpl::answered(QString text) {
    co_return text;
}
