/*
 * Maps a voucher to and from JSON, singly or as a list, and defines when two vouchers count as
 * equal. One field table serves fields(), fromJson and toJson.
 */
#include "feature/domain/entities/voucher/voucher_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Because toJson is also the message's extra_info, a row added or a key renamed here changes what
// voucher messages carry.
constexpr record_form::Description voucherEntityFields{
    RECORD_FIELD(VoucherEntity, voucherId, "voucher_id"),
    RECORD_FIELD(VoucherEntity, voucherCode, "voucher_code"),
    RECORD_FIELD(VoucherEntity, discountAmount, "discount_amount"),
    RECORD_FIELD(VoucherEntity, discountPercentage, "discount_percentage"),
    RECORD_FIELD(VoucherEntity, redemptionDuration, "redemption_duration"),
    RECORD_FIELD(VoucherEntity, title, "title"),
    RECORD_FIELD(VoucherEntity, attachmentType, "attachment_type"),
    RECORD_FIELD(VoucherEntity, enable, "enable"),
};

} // namespace

// Compares seven of the eight fields and leaves out enable. Two copies of a voucher, one with
// enable true and one with false, are equal, so a change of that switch can't be detected with ==.
// A new member has to be added here by hand, since the operator isn't defaulted.
bool VoucherEntity::operator==(const VoucherEntity& other) const {
    return voucherId == other.voucherId && voucherCode == other.voucherCode &&
           discountAmount == other.discountAmount &&
           discountPercentage == other.discountPercentage &&
           redemptionDuration == other.redemptionDuration && title == other.title &&
           attachmentType == other.attachmentType;
}

std::span<const RecordField<VoucherEntity>> VoucherEntity::fields() {
    return voucherEntityFields.table;
}

VoucherEntity VoucherEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(voucherEntityFields, json);
}

QList<VoucherEntity> VoucherEntity::toList(const QJsonValue& list) {
    return record_json::toList<VoucherEntity>(list, "data"_L1);
}

QJsonObject VoucherEntity::toJson() const {
    return record_form::writeJson(voucherEntityFields, *this);
}

QVariantMap VoucherEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
