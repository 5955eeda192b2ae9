/*
 * Declares the voucher repository, which borrows a remote data source that must outlive it.
 */
#pragma once

#include "feature/domain/repositories/voucher_repository.h"

class RemoteDataSource;

class VoucherRepositoryImpl : public VoucherRepository {
public:
    explicit VoucherRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<VoucherResponseEntity> getVouchers(const VoucherParam& param) override;

private:
    RemoteDataSource& m_remote;
};
