#include "feature/domain/entities/order/order_entity.h"

#include "core/utils/json_reader.h"
#include "core/utils/json_text_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

std::optional<QString> OrderEntity::orderIdParser(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return json_text_form::ofNumber(value);
    return std::nullopt;
}

OrderEntity OrderEntity::fromJson(const QJsonObject& json) {
    OrderEntity e;
    e.orderId = orderIdParser(json.value("order_id"_L1));
    e.orderIdOmni = json::optString(json, "order_id_omni"_L1);
    e.orderImgUrl = json::optString(json, "order_img_url"_L1);
    e.originalPriceTotal = json::optInt(json, "original_price_total"_L1);
    e.grandTotal = json::optInt(json, "grand_total"_L1);
    e.attachmentType = json::optInt(json, "attachment_type"_L1).value_or(kAttachmentType);
    e.orderStatus = json::optString(json, "order_status"_L1);
    e.shippingCarrierOrder = json::optString(json, "shipping_carrier_order"_L1);
    e.paymentMethod = json::optString(json, "payment_method"_L1);
    e.wmsStatus = json::optString(json, "wms_status"_L1);
    e.marketPlaceStatus = json::optString(json, "market_place_status"_L1);
    e.transactionDate = json::optString(json, "transaction_date"_L1);
    e.isOriginalTokopedia = json::optBool(json, "is_original_tokopedia"_L1);
    e.trackingNumber = json::optString(json, "tracking_number"_L1);
    e.channelId = json::optInt(json, "channel_id"_L1);
    return e;
}

QList<OrderEntity> OrderEntity::toList(const QJsonValue& list) {
    return record_json::toList<OrderEntity>(list, "data"_L1);
}

QJsonObject OrderEntity::toJson() const {
    return {
        {"order_id"_L1, json::value(orderId)},
        {"order_id_omni"_L1, json::value(orderIdOmni)},
        {"order_img_url"_L1, json::value(orderImgUrl)},
        {"original_price_total"_L1, json::value(originalPriceTotal)},
        {"grand_total"_L1, json::value(grandTotal)},
        {"attachment_type"_L1, attachmentType},
        {"order_status"_L1, json::value(orderStatus)},
        {"shipping_carrier_order"_L1, json::value(shippingCarrierOrder)},
        {"payment_method"_L1, json::value(paymentMethod)},
        {"wms_status"_L1, json::value(wmsStatus)},
        {"market_place_status"_L1, json::value(marketPlaceStatus)},
        {"transaction_date"_L1, json::value(transactionDate)},
        {"is_original_tokopedia"_L1, json::value(isOriginalTokopedia)},
        {"tracking_number"_L1, json::value(trackingNumber)},
        {"channel_id"_L1, json::value(channelId)},
    };
}
