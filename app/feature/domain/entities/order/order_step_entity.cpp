/*
 * Ties the JSON keys of an order step to its members through one table, used for reading and
 * handed out by fields().
 */
#include "feature/domain/entities/order/order_step_entity.h"

#include "core/abstract/record_form.h"

namespace {

// done has no entry here, so no key is mapped to it; getSteps() works it out instead.
constexpr record_form::Description describedFields{
    RECORD_FIELD(OrderStepEntity, orderStatus, "order_status"),
    RECORD_FIELD(OrderStepEntity, createdDate, "created_date"),
};

} // namespace

std::span<const RecordField<OrderStepEntity>> OrderStepEntity::fields() {
    return describedFields.table;
}

OrderStepEntity OrderStepEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QVariantMap OrderStepEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
