/*
 * Maps one page of vouchers to and from JSON through a shared field table.
 */
#include "feature/domain/entities/voucher/voucher_response_entity.h"

#include "core/abstract/record_form.h"

namespace {

// The token read here is what VoucherParam takes as nextPageToken to ask for the following page.
// The data row holds whole VoucherEntity records.
constexpr record_form::Description describedFields{
    RECORD_FIELD(VoucherResponseEntity, nextPageToken, "next_page_token"),
    RECORD_FIELD(VoucherResponseEntity, data, "data"),
};

} // namespace

std::span<const RecordField<VoucherResponseEntity>> VoucherResponseEntity::fields() {
    return describedFields.table;
}

VoucherResponseEntity VoucherResponseEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject VoucherResponseEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap VoucherResponseEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
