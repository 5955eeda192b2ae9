/*
 * Reads and writes an account's feature flags through one table of member and key pairs, which
 * fields() also hands out, so a new member needs only its entry here to take part in all three.
 */
#include "feature/domain/entities/feature_flag/feature_flag_entity.h"

#include "core/abstract/record_form.h"

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(FeatureFlagEntity, userId, "user_id"),
    RECORD_FIELD(FeatureFlagEntity, username, "username"),
    RECORD_FIELD(FeatureFlagEntity, tenantId, "tenant_id"),
    RECORD_FIELD(FeatureFlagEntity, companyName, "company_name"),
    RECORD_FIELD(FeatureFlagEntity, activeFeatures, "active_features"),
};

} // namespace

// The table has static storage, so the returned span outlives the call.
std::span<const RecordField<FeatureFlagEntity>> FeatureFlagEntity::fields() {
    return describedFields.table;
}

FeatureFlagEntity FeatureFlagEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject FeatureFlagEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap FeatureFlagEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
