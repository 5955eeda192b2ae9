#include "feature/domain/entities/store/store_connected_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/store/channel_icon_asset.h"

using namespace Qt::Literals::StringLiterals;

bool StoreConnectedEntity::operator==(const StoreConnectedEntity& other) const {
    return channelId == other.channelId && omniStoreId == other.omniStoreId &&
           storeName == other.storeName && imageThumb == other.imageThumb &&
           isIntegratedChat == other.isIntegratedChat;
}

StoreConnectedEntity StoreConnectedEntity::fromJson(const QJsonObject& json) {
    StoreConnectedEntity e;
    e.channelId = json::optInt(json, "channel_id"_L1);
    e.channelName = json::optString(json, "channel_name"_L1);
    e.omniStoreId = json::optInt(json, "omni_store_id"_L1);
    e.storeName = json::optString(json, "store_name"_L1);
    e.imageThumb = json::optString(json, "img_thumb"_L1);
    e.isIntegratedChat = json::optBool(json, "is_integrated_chat"_L1);
    return e;
}

QJsonObject StoreConnectedEntity::toJson() const {
    return {
        {"channel_id"_L1, json::value(channelId)},
        {"channel_name"_L1, json::value(channelName)},
        {"omni_store_id"_L1, json::value(omniStoreId)},
        {"store_name"_L1, json::value(storeName)},
        {"img_thumb"_L1, json::value(imageThumb)},
        {"is_integrated_chat"_L1, json::value(isIntegratedChat)},
    };
}

std::optional<QString> StoreConnectedEntity::getIconAssetChannel() const {
    return channelIconAsset(channelId);
}
