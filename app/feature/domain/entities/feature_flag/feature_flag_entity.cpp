#include "feature/domain/entities/feature_flag/feature_flag_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

FeatureFlagEntity FeatureFlagEntity::fromJson(const QJsonObject& json) {
    FeatureFlagEntity e;
    e.userId = json::optInt(json, "user_id"_L1);
    e.username = json::optString(json, "username"_L1);
    e.tenantId = json::optString(json, "tenant_id"_L1);
    e.companyName = json::optString(json, "company_name"_L1);
    e.activeFeatures = json::optTextList(json, "active_features"_L1);
    return e;
}

QJsonObject FeatureFlagEntity::toJson() const {
    return {
        {"user_id"_L1, json::value(userId)},
        {"username"_L1, json::value(username)},
        {"tenant_id"_L1, json::value(tenantId)},
        {"company_name"_L1, json::value(companyName)},
        {"active_features"_L1, record_json::textArray(activeFeatures)},
    };
}
