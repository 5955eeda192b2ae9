/*
 * Exposes the selected conversation and its ongoing state as a variant map for the interface.
 */
#include "feature/domain/entities/conversation/buyer_active_entity.h"

#include "core/abstract/record_form.h"

namespace {

// Local fields are listed without a JSON key, and this record has no JSON conversions.
constexpr record_form::Description describedFields{
    RECORD_LOCAL_FIELD(BuyerActiveEntity, conversation),
    RECORD_LOCAL_FIELD(BuyerActiveEntity, ongoing),
};

} // namespace

std::span<const RecordField<BuyerActiveEntity>> BuyerActiveEntity::fields() {
    return describedFields.table;
}

QVariantMap BuyerActiveEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
