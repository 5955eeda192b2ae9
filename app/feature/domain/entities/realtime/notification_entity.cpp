/*
 * Writes a desktop notification as JSON or as a variant map, with one field table behind the JSON
 * and the field listing. The target record sits nested under "data" and has a field table of its
 * own.
 */
#include "feature/domain/entities/realtime/notification_entity.h"

#include "core/abstract/record_form.h"

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(NotificationEntity, id, "id"),
    RECORD_FIELD(NotificationEntity, title, "title"),
    RECORD_FIELD(NotificationEntity, body, "body"),
    RECORD_FIELD(NotificationEntity, data, "data"),
};

} // namespace

std::span<const RecordField<NotificationEntity>> NotificationEntity::fields() {
    return describedFields.table;
}

QJsonObject NotificationEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap NotificationEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
