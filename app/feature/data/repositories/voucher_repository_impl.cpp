/*
 * Passes a voucher query to the remote data source and returns its task unchanged, so paging or
 * filtering is not done here.
 */
#include "feature/data/repositories/voucher_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/voucher/voucher_param.h"
#include "feature/domain/entities/voucher/voucher_response_entity.h"

VoucherRepositoryImpl::VoucherRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<VoucherResponseEntity> VoucherRepositoryImpl::getVouchers(const VoucherParam& param) {
    return m_remote.getVouchers(param);
}
