#include "feature/domain/entities/feature_flag/feature_flag_entity.h"

#include "core/abstract/record_form.h"

namespace {

constexpr record_form::Description featureFlagEntityFields{
    RECORD_FIELD(FeatureFlagEntity, userId, "user_id"),
    RECORD_FIELD(FeatureFlagEntity, username, "username"),
    RECORD_FIELD(FeatureFlagEntity, tenantId, "tenant_id"),
    RECORD_FIELD(FeatureFlagEntity, companyName, "company_name"),
    RECORD_FIELD(FeatureFlagEntity, activeFeatures, "active_features"),
};

} // namespace

std::span<const RecordField<FeatureFlagEntity>> FeatureFlagEntity::fields() {
    return featureFlagEntityFields.table;
}

FeatureFlagEntity FeatureFlagEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(featureFlagEntityFields, json);
}

QJsonObject FeatureFlagEntity::toJson() const {
    return record_form::writeJson(featureFlagEntityFields, *this);
}

QVariantMap FeatureFlagEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
