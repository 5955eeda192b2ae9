/*
 * Reads one page of products, the list and its paging fields together, through a single table of
 * members and keys.
 */
#include "feature/domain/entities/product/product_data.h"

#include "core/abstract/record_form.h"

namespace {

// data is a plain list, so unlike the other three members it has no absent state.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ProductData, data, "data"),
    RECORD_FIELD(ProductData, nextOffset, "next_offset", IntegersOnly),
    RECORD_FIELD(ProductData, hasNextPage, "has_next_page"),
    RECORD_FIELD(ProductData, isConnectedOmnichannel, "is_connected_omnichannel"),
};

} // namespace

std::span<const RecordField<ProductData>> ProductData::fields() {
    return describedFields.table;
}

ProductData ProductData::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QVariantMap ProductData::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
