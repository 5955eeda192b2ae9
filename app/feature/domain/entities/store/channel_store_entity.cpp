#include "feature/domain/entities/store/channel_store_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"
#include "feature/domain/entities/store/channel_icon_asset.h"
#include "feature/domain/entities/store/store_expiry_json.h"

using namespace Qt::Literals::StringLiterals;

ChannelStoreEntity ChannelStoreEntity::fromJson(const QJsonObject& json) {
    ChannelStoreEntity e;
    e.channelName = json::optString(json, "channel_name"_L1);
    e.channelId = json::optInt(json, "channel_id"_L1);
    e.channelUserId = json::optString(json, "channel_user_id"_L1);
    e.storeName = json::optString(json, "store_name"_L1);
    e.storeId = json::optInt(json, "store_id"_L1);
    e.isActive = json::optBool(json, "is_active"_L1);
    e.createdAt = json::optString(json, "created_at"_L1);
    e.imageThumb = json::optString(json, "img_thumb"_L1);
    e.tokopediaShopType = json::optString(json, "tokopedia_shop_type"_L1);
    e.isExpired = json::optBool(json, "is_expired"_L1);
    e.isOmnichannel = json::optBool(json, "is_omnichannel"_L1);
    e.groupName = json::optString(json, "group_name"_L1);
    e.storeExpiredAt = store_expiry_json::read(json);
    e.connectedStore = json::optRecord<StoreConnectedEntity>(json, "connected_store"_L1);
    e.omniStoreId = json::optInt(json, "omni_store_id"_L1);
    return e;
}

QList<ChannelStoreEntity> ChannelStoreEntity::toList(const QJsonValue& list) {
    return record_json::toList<ChannelStoreEntity>(list, "data"_L1);
}

QJsonObject ChannelStoreEntity::toJson() const {
    return {
        {"channel_name"_L1, json::value(channelName)},
        {"channel_id"_L1, json::value(channelId)},
        {"channel_user_id"_L1, json::value(channelUserId)},
        {"store_name"_L1, json::value(storeName)},
        {"store_id"_L1, json::value(storeId)},
        {"is_active"_L1, json::value(isActive)},
        {"created_at"_L1, json::value(createdAt)},
        {"img_thumb"_L1, json::value(imageThumb)},
        {"tokopedia_shop_type"_L1, json::value(tokopediaShopType)},
        {"is_expired"_L1, json::value(isExpired)},
        {"is_omnichannel"_L1, json::value(isOmnichannel)},
        {"group_name"_L1, json::value(groupName)},
        {"store_expired_at"_L1, store_expiry_json::write(storeExpiredAt)},
        {"connected_store"_L1, json::value(connectedStore)},
        {"omni_store_id"_L1, json::value(omniStoreId)},
    };
}

ChannelStoreEntity ChannelStoreEntity::copyWith(std::optional<bool> active) const {
    ChannelStoreEntity copy = *this;
    if (active)
        copy.isActive = active;
    return copy;
}

std::optional<QString> ChannelStoreEntity::getIconAssetChannel() const {
    return channelIconAsset(channelId);
}

QString ChannelStoreEntity::getStoreNameWithLimit() const {
    constexpr qsizetype limit = 20;
    if (!storeName)
        return QStringLiteral("-");
    // Counted in code points so that a cut never splits a surrogate pair.
    const QList<uint> codePoints = storeName->toUcs4();
    if (codePoints.size() <= limit)
        return *storeName;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), limit) +
           QStringLiteral("...");
}
