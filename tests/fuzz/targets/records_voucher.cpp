/*
 * Passes one fuzz input to fuzz_records::readBody for three record types, with the redemption
 * duration named as a record of its own.
 */
#include "feature/domain/entities/voucher/voucher_entity.h"
#include "feature/domain/entities/voucher/voucher_redemption_duration_entity.h"
#include "feature/domain/entities/voucher/voucher_response_entity.h"
#include "fuzz_records.h"

// Vouchers and voucher pages.
PELNARI_FUZZ_TARGET(records_voucher) {
    fuzz_records::readBody<VoucherEntity, VoucherResponseEntity, VoucherRedemptionDurationEntity>(
        input);
}
