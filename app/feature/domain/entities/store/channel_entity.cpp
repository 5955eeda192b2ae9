#include "feature/domain/entities/store/channel_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

ChannelEntity ChannelEntity::fromJson(const QJsonObject& json) {
    ChannelEntity e;
    e.channelName = json::optString(json, "channel_name"_L1);
    e.channelId = json::optInt(json, "channel_id"_L1);
    e.channelCount = json::optInt(json, "channel_count"_L1);
    e.channelThumb = json::optString(json, "channel_thumb"_L1);
    e.tenantChannels = json::optRecordList<ChannelStoreEntity>(json, "tenant_channels"_L1);
    return e;
}

QList<ChannelEntity> ChannelEntity::toList(const QJsonValue& list) {
    return record_json::toList<ChannelEntity>(list, "data"_L1);
}

QJsonObject ChannelEntity::toJson() const {
    return {
        {"channel_name"_L1, json::value(channelName)},
        {"channel_id"_L1, json::value(channelId)},
        {"channel_count"_L1, json::value(channelCount)},
        {"channel_thumb"_L1, json::value(channelThumb)},
        {"tenant_channels"_L1, record_json::recordArray(tenantChannels)},
    };
}
