/*
 * Abstract voucher lookup; its parameter and result types are only declared, so callers include
 * them.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

struct VoucherParam;
struct VoucherResponseEntity;

// A store's vouchers.
class VoucherRepository {
public:
    virtual ~VoucherRepository() = default;

    virtual QCoro::Task<VoucherResponseEntity> getVouchers(const VoucherParam& param) = 0;
};
