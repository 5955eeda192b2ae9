#include "feature/domain/entities/order/order_item_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

OrderItemEntity OrderItemEntity::fromJson(const QJsonObject& json) {
    OrderItemEntity e;
    e.itemCode = json::optString(json, "item_code"_L1);
    e.itemName = json::optString(json, "item_name"_L1);
    e.variation = json::optString(json, "variation"_L1);
    e.price = json::optInt(json, "price"_L1);
    e.amount = json::optInt(json, "amount"_L1);
    e.discount = json::optInt(json, "discount"_L1);
    e.qtyInBase = json::optInt(json, "qty_in_base"_L1);
    e.thumbnail = json::optString(json, "thumbnail"_L1);
    return e;
}

QList<OrderItemEntity> OrderItemEntity::toList(const QJsonValue& list) {
    return record_json::toList<OrderItemEntity>(list, "items"_L1);
}

QJsonObject OrderItemEntity::toJson() const {
    return {
        {"item_code"_L1, json::value(itemCode)},    {"item_name"_L1, json::value(itemName)},
        {"variation"_L1, json::value(variation)},   {"price"_L1, json::value(price)},
        {"amount"_L1, json::value(amount)},         {"discount"_L1, json::value(discount)},
        {"qty_in_base"_L1, json::value(qtyInBase)}, {"thumbnail"_L1, json::value(thumbnail)},
    };
}
