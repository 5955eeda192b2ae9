/*
 * Writes a notification's target, meaning buyer, store and buyer name, as JSON or as a variant
 * map. Its keys are in camel case, unlike the snake case of the realtime event the values come
 * from.
 */
#include "feature/domain/entities/realtime/notification_data_entity.h"

#include "core/abstract/record_form.h"

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(NotificationDataEntity, buyerId, "buyerId"),
    RECORD_FIELD(NotificationDataEntity, storeId, "storeId"),
    RECORD_FIELD(NotificationDataEntity, buyerName, "buyerName"),
};

} // namespace

std::span<const RecordField<NotificationDataEntity>> NotificationDataEntity::fields() {
    return describedFields.table;
}

QJsonObject NotificationDataEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap NotificationDataEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
