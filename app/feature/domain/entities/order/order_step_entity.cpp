#include "feature/domain/entities/order/order_step_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

OrderStepEntity OrderStepEntity::fromJson(const QJsonObject& json) {
    OrderStepEntity e;
    e.orderStatus = json::optString(json, "order_status"_L1);
    e.createdDate = json::optString(json, "created_date"_L1);
    return e;
}
