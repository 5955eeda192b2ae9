/*
 * Forwards to the voucher repository's getVouchers and keeps no result between calls.
 */
#pragma once

#include "feature/domain/repositories/voucher_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetVouchersUseCase : public ForwardingUseCase<&VoucherRepository::getVouchers> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};
