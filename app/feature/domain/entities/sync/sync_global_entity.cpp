/*
 * Converts the state of the overall chat sync to and from JSON, using one field table for reading,
 * writing and fields().
 */
#include "feature/domain/entities/sync/sync_global_entity.h"

#include "core/abstract/record_form.h"

namespace {

// status is a plain bool that starts as false, whereas the count is optional, so an unknown count
// differs from a count of 0.
constexpr record_form::Description describedFields{
    RECORD_FIELD(SyncGlobalEntity, status, "status"),
    RECORD_FIELD(SyncGlobalEntity, totalNegativeSentiment, "total_negative_sentiment"),
};

} // namespace

std::span<const RecordField<SyncGlobalEntity>> SyncGlobalEntity::fields() {
    return describedFields.table;
}

SyncGlobalEntity SyncGlobalEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject SyncGlobalEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap SyncGlobalEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
