#include "feature/domain/entities/store/omnichannel_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

OmnichannelEntity OmnichannelEntity::fromJson(const QJsonObject& json) {
    OmnichannelEntity e;
    e.companyId = json::optInt(json, "company_id"_L1);
    e.channelId = json::optInt(json, "channel_id"_L1);
    e.channelName = json::optString(json, "channel_name"_L1);
    e.channelUserId = json::optString(json, "channel_user_id"_L1);
    e.storeName = json::optString(json, "store_name"_L1);
    e.storeId = json::optInt(json, "store_id"_L1);
    e.isActive = json::optBool(json, "is_active"_L1);
    e.channelFullName = json::optString(json, "channel_full_name"_L1);
    e.isExpired = json::optBool(json, "is_expired"_L1);
    return e;
}

QList<OmnichannelEntity> OmnichannelEntity::toList(const QJsonValue& list) {
    return record_json::toList<OmnichannelEntity>(list, "data"_L1);
}

QJsonObject OmnichannelEntity::toJson() const {
    return {
        {"company_id"_L1, json::value(companyId)},
        {"channel_id"_L1, json::value(channelId)},
        {"channel_name"_L1, json::value(channelName)},
        {"channel_user_id"_L1, json::value(channelUserId)},
        {"store_name"_L1, json::value(storeName)},
        {"store_id"_L1, json::value(storeId)},
        {"is_active"_L1, json::value(isActive)},
        {"channel_full_name"_L1, json::value(channelFullName)},
        {"is_expired"_L1, json::value(isExpired)},
    };
}
