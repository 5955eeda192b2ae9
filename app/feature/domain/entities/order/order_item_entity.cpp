/*
 * Converts order lines between JSON and the record, using one table of members and keys in both
 * directions. Values are taken as the reply gives them: the amount, for one, is not worked out
 * from price, quantity and discount.
 */
#include "feature/domain/entities/order/order_item_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// No row here is marked Required or NotRead, so fromJson needs no steps beyond the table read,
// unlike the order records with their hand-read ids.
constexpr record_form::Description describedFields{
    RECORD_FIELD(OrderItemEntity, itemCode, "item_code"),
    RECORD_FIELD(OrderItemEntity, itemName, "item_name"),
    RECORD_FIELD(OrderItemEntity, variation, "variation"),
    RECORD_FIELD(OrderItemEntity, price, "price"),
    RECORD_FIELD(OrderItemEntity, amount, "amount"),
    RECORD_FIELD(OrderItemEntity, discount, "discount"),
    RECORD_FIELD(OrderItemEntity, qtyInBase, "qty_in_base"),
    RECORD_FIELD(OrderItemEntity, thumbnail, "thumbnail"),
};

} // namespace

std::span<const RecordField<OrderItemEntity>> OrderItemEntity::fields() {
    return describedFields.table;
}

OrderItemEntity OrderItemEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<OrderItemEntity> OrderItemEntity::toList(const QJsonValue& list) {
    return record_json::toList<OrderItemEntity>(list, "items"_L1);
}

QJsonObject OrderItemEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap OrderItemEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
