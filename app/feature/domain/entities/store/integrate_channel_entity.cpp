#include "feature/domain/entities/store/integrate_channel_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

IntegrateChannelEntity IntegrateChannelEntity::fromJson(const QJsonObject& json) {
    IntegrateChannelEntity e;
    e.integrationName = json::requireString(json, "integration_name"_L1);
    e.integrationId = json::requireInt(json, "integration_id"_L1);
    return e;
}

QList<IntegrateChannelEntity> IntegrateChannelEntity::toList(const QJsonValue& list) {
    return record_json::toList<IntegrateChannelEntity>(list, "data"_L1);
}

QJsonObject IntegrateChannelEntity::toJson() const {
    return {
        {"integration_name"_L1, integrationName},
        {"integration_id"_L1, integrationId},
    };
}
