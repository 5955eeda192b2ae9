/*
 * Maps a voucher's validity period to and from JSON. VoucherEntity holds this record as its
 * redemptionDuration.
 */
#include "feature/domain/entities/voucher/voucher_redemption_duration_entity.h"

#include "core/abstract/record_form.h"

namespace {

// Both rows are Required, matching members that are plain texts: unlike an optional, they have no
// unset state to tell a missing time from an empty one.
constexpr record_form::Description describedFields{
    RECORD_FIELD(VoucherRedemptionDurationEntity, startTime, "start_time", Required),
    RECORD_FIELD(VoucherRedemptionDurationEntity, endTime, "end_time", Required),
};

} // namespace

std::span<const RecordField<VoucherRedemptionDurationEntity>>
VoucherRedemptionDurationEntity::fields() {
    return describedFields.table;
}

VoucherRedemptionDurationEntity VoucherRedemptionDurationEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject VoucherRedemptionDurationEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap VoucherRedemptionDurationEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
