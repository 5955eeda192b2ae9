/*
 * Declares the remote-backed BuyerRepository; it borrows its data source, which must therefore
 * outlive it.
 */
#pragma once

#include "feature/domain/repositories/buyer_repository.h"

class RemoteDataSource;

class BuyerRepositoryImpl : public BuyerRepository {
public:
    explicit BuyerRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<BuyerProfileEntity> getProfile(const ProfileParam& param) override;
    QCoro::Task<TagResponseEntity> updateTag(const ProfileParam& param) override;

private:
    RemoteDataSource& m_remote;
};
