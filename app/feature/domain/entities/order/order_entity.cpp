/*
 * Converts orders between JSON and the record, for single orders and for lists. A table of members
 * and keys does the work for all but the order id, which fromJson reads itself because it may
 * arrive as a text or a number. Writing has no such exception: toJson relies on the table alone.
 */
#include "feature/domain/entities/order/order_entity.h"

#include "core/abstract/record_form.h"
#include "core/utils/json_text_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// NotRead on "order_id" leaves that key to orderIdParser; the row must stay, since toJson and
// fields() use the same table.
constexpr record_form::Description describedFields{
    RECORD_FIELD(OrderEntity, orderId, "order_id", NotRead),
    RECORD_FIELD(OrderEntity, orderIdOmni, "order_id_omni"),
    RECORD_FIELD(OrderEntity, orderImgUrl, "order_img_url"),
    RECORD_FIELD(OrderEntity, originalPriceTotal, "original_price_total"),
    RECORD_FIELD(OrderEntity, grandTotal, "grand_total"),
    RECORD_FIELD(OrderEntity, attachmentType, "attachment_type"),
    RECORD_FIELD(OrderEntity, orderStatus, "order_status"),
    RECORD_FIELD(OrderEntity, shippingCarrierOrder, "shipping_carrier_order"),
    RECORD_FIELD(OrderEntity, paymentMethod, "payment_method"),
    RECORD_FIELD(OrderEntity, wmsStatus, "wms_status"),
    RECORD_FIELD(OrderEntity, marketPlaceStatus, "market_place_status"),
    RECORD_FIELD(OrderEntity, transactionDate, "transaction_date"),
    RECORD_FIELD(OrderEntity, isOriginalTokopedia, "is_original_tokopedia"),
    RECORD_FIELD(OrderEntity, trackingNumber, "tracking_number"),
    RECORD_FIELD(OrderEntity, channelId, "channel_id"),
};

} // namespace

std::span<const RecordField<OrderEntity>> OrderEntity::fields() {
    return describedFields.table;
}

// The kind of the JSON value decides, not its content: the text "0812" keeps its leading zero,
// while the number 812 becomes "812".
std::optional<QString> OrderEntity::orderIdParser(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return json_text_form::ofNumber(value);
    // Reached for null, booleans, arrays, objects and a missing key, which json.value() reports as
    // undefined.
    return std::nullopt;
}

OrderEntity OrderEntity::fromJson(const QJsonObject& json) {
    OrderEntity e = record_form::readJson(describedFields, json);
    // Set after the table read, which skips this member; without this line no order read from JSON
    // would have an id.
    e.orderId = orderIdParser(json.value("order_id"_L1));
    return e;
}

QList<OrderEntity> OrderEntity::toList(const QJsonValue& list) {
    return record_json::toList<OrderEntity>(list, "data"_L1);
}

QJsonObject OrderEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap OrderEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
