#include "feature/domain/entities/order/tracking_info_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

TrackingInfoEntity TrackingInfoEntity::fromJson(const QJsonObject& json) {
    TrackingInfoEntity e;
    e.description = json::optString(json, "description"_L1);
    e.updateTime = json::optString(json, "update_time"_L1);
    e.logisticsStatus = json::optString(json, "logistics_status"_L1);
    return e;
}

QList<TrackingInfoEntity> TrackingInfoEntity::toList(const QJsonValue& list) {
    return record_json::toList<TrackingInfoEntity>(list, "tracking_info"_L1);
}

QJsonObject TrackingInfoEntity::toJson() const {
    return {
        {"description"_L1, json::value(description)},
        {"update_time"_L1, json::value(updateTime)},
        {"logistics_status"_L1, json::value(logisticsStatus)},
    };
}
