/*
 * Declares the marketplace repository over a borrowed remote data source, which must outlive it.
 */
#pragma once

#include "feature/domain/repositories/marketplace_repository.h"

class RemoteDataSource;

class MarketplaceRepositoryImpl : public MarketplaceRepository {
public:
    explicit MarketplaceRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<QString> getConnectLazada(const ConnectLazadaParam& param) override;
    QCoro::Task<QString> getConnectShopee() override;
    QCoro::Task<QString> getConnectTikTok() override;
    QCoro::Task<QString> getConnectTokopedia(const TokopediaParam& param) override;
    QCoro::Task<QString> refreshToken(const ChannelStoreEntity& store) override;

private:
    /* Static because it needs no data source: it wraps the texts that refreshToken gives without
       asking the server. */
    static QCoro::Task<QString> answered(QString text);

    RemoteDataSource& m_remote;
};
