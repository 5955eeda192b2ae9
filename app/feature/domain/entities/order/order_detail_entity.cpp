/*
 * Reads an order's detail in two stages: the field table fills what maps directly, then fromJson
 * adds what needs more work. That second stage converts the order id to text, builds the progress
 * steps from the current step and replaces the raw history with the one to show. It must come
 * second, because it starts from members the table has just filled.
 */
#include "feature/domain/entities/order/order_detail_entity.h"

#include "core/abstract/record_form.h"
#include "core/utils/json_text_form.h"
#include "feature/domain/entities/order/order_steps.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// "order_id" is marked NotRead since fromJson sets it by hand, and steps has no key since it is
// computed.
constexpr record_form::Description describedFields{
    RECORD_FIELD(OrderDetailEntity, orderId, "order_id", NotRead),
    RECORD_FIELD(OrderDetailEntity, orderIdOmni, "order_id_omni"),
    RECORD_FIELD(OrderDetailEntity, grandTotal, "grand_total", IntegersOnly),
    RECORD_FIELD(OrderDetailEntity, originalPriceTotal, "original_price_total", IntegersOnly),
    RECORD_FIELD(OrderDetailEntity, totalQty, "total_qty", IntegersOnly),
    RECORD_FIELD(OrderDetailEntity, note, "note"),
    RECORD_FIELD(OrderDetailEntity, shippingCarrierOrder, "shipping_carrier_order"),
    RECORD_FIELD(OrderDetailEntity, paymentMethod, "payment_method"),
    RECORD_FIELD(OrderDetailEntity, wmsStatus, "wms_status"),
    RECORD_FIELD(OrderDetailEntity, items, "items"),
    RECORD_FIELD(OrderDetailEntity, currentStep, "current_step"),
    RECORD_LOCAL_FIELD(OrderDetailEntity, steps),
    RECORD_FIELD(OrderDetailEntity, transactionDate, "transaction_date"),
    RECORD_FIELD(OrderDetailEntity, orderHistory, "order_history"),
    RECORD_FIELD(OrderDetailEntity, isOriginalTokopedia, "is_original_tokopedia"),
    RECORD_FIELD(OrderDetailEntity, trackingNumber, "tracking_number"),
    RECORD_FIELD(OrderDetailEntity, trackingInfo, "tracking_info"),
};

} // namespace

std::span<const RecordField<OrderDetailEntity>> OrderDetailEntity::fields() {
    return describedFields.table;
}

OrderDetailEntity OrderDetailEntity::fromJson(const QJsonObject& json) {
    OrderDetailEntity e = record_form::readJson(describedFields, json);
    // The id may come as another kind than text, so 812 becomes "812". A missing or null id leaves
    // the member empty instead of turning into text.
    const QJsonValue orderId = json.value("order_id"_L1);
    if (!orderId.isUndefined() && !orderId.isNull())
        e.orderId = json_text_form::of(orderId);
    // Checked for its kind, not kept: the detail shows the app's own status labels.
    json::optString(json, "market_place_status"_L1);
    // Without a current step there is nothing to derive from, and steps stays an empty list.
    if (e.currentStep)
        e.steps = getSteps(*e.currentStep);
    // Overwrites the list just read, so the history as the backend sent it is not kept.
    if (e.orderHistory)
        e.orderHistory = getStepsV2(*e.orderHistory);
    return e;
}

QVariantMap OrderDetailEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
