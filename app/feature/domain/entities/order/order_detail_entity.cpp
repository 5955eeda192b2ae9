#include "feature/domain/entities/order/order_detail_entity.h"

#include "core/utils/json_reader.h"
#include "core/utils/json_text_form.h"
#include "feature/domain/entities/order/order_steps.h"

using namespace Qt::Literals::StringLiterals;

OrderDetailEntity OrderDetailEntity::fromJson(const QJsonObject& json) {
    using json::NumberRule;
    OrderDetailEntity e;
    const QJsonValue orderId = json.value("order_id"_L1);
    if (!orderId.isUndefined() && !orderId.isNull())
        e.orderId = json_text_form::of(orderId);
    e.orderIdOmni = json::optString(json, "order_id_omni"_L1);
    e.grandTotal = json::optInt(json, "grand_total"_L1, NumberRule::IntegersOnly);
    e.originalPriceTotal = json::optInt(json, "original_price_total"_L1, NumberRule::IntegersOnly);
    e.totalQty = json::optInt(json, "total_qty"_L1, NumberRule::IntegersOnly);
    e.note = json::optString(json, "note"_L1);
    e.shippingCarrierOrder = json::optString(json, "shipping_carrier_order"_L1);
    e.paymentMethod = json::optString(json, "payment_method"_L1);
    e.wmsStatus = json::optString(json, "wms_status"_L1);
    // Checked for its kind, not kept: the detail shows the app's own status labels.
    json::optString(json, "market_place_status"_L1);
    e.items = json::optRecordList<OrderItemEntity>(json, "items"_L1);
    e.currentStep = json::optRecord<OrderStepEntity>(json, "current_step"_L1);
    if (e.currentStep)
        e.steps = getSteps(*e.currentStep);
    e.transactionDate = json::optString(json, "transaction_date"_L1);
    if (auto history = json::optRecordList<OrderHistoryEntity>(json, "order_history"_L1))
        e.orderHistory = getStepsV2(*history);
    e.isOriginalTokopedia = json::optBool(json, "is_original_tokopedia"_L1);
    e.trackingNumber = json::optString(json, "tracking_number"_L1);
    e.trackingInfo = TrackingInfoEntity::toList(json.value("tracking_info"_L1));
    return e;
}
