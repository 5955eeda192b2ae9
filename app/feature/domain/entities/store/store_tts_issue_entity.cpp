#include "feature/domain/entities/store/store_tts_issue_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"
#include "feature/domain/entities/store/store_expiry_json.h"

using namespace Qt::Literals::StringLiterals;

StoreTtsIssueEntity StoreTtsIssueEntity::fromJson(const QJsonObject& json) {
    StoreTtsIssueEntity e;
    e.channelName = json::optString(json, "channel_name"_L1);
    e.channelId = json::optInt(json, "channel_id"_L1);
    e.channelUserId = json::optString(json, "channel_user_id"_L1);
    e.storeName = json::optString(json, "store_name"_L1);
    e.omniStoreId = json::optInt(json, "omni_store_id"_L1);
    e.isActive = json::optBool(json, "is_active"_L1);
    e.createdAt = json::optString(json, "created_at"_L1);
    e.imageThumb = json::optString(json, "img_thumb"_L1);
    e.tokopediaShopType = json::optString(json, "tokopedia_shop_type"_L1);
    e.isExpired = json::optBool(json, "is_expired"_L1);
    e.isOmnichannel = json::optBool(json, "is_omnichannel"_L1);
    e.groupName = json::optString(json, "group_name"_L1);
    e.storeExpiredAt = store_expiry_json::read(json);
    e.connectedStore = json::optRecord<StoreConnectedEntity>(json, "connected_store"_L1);
    e.isIntegratedChat = json::optBool(json, "is_integrated_chat"_L1);
    return e;
}

QList<StoreTtsIssueEntity> StoreTtsIssueEntity::toList(const QJsonValue& list) {
    return record_json::toList<StoreTtsIssueEntity>(list, "data"_L1);
}

QJsonObject StoreTtsIssueEntity::toJson() const {
    return {
        {"channel_name"_L1, json::value(channelName)},
        {"channel_id"_L1, json::value(channelId)},
        {"channel_user_id"_L1, json::value(channelUserId)},
        {"store_name"_L1, json::value(storeName)},
        {"omni_store_id"_L1, json::value(omniStoreId)},
        {"is_active"_L1, json::value(isActive)},
        {"created_at"_L1, json::value(createdAt)},
        {"img_thumb"_L1, json::value(imageThumb)},
        {"tokopedia_shop_type"_L1, json::value(tokopediaShopType)},
        {"is_expired"_L1, json::value(isExpired)},
        {"is_omnichannel"_L1, json::value(isOmnichannel)},
        {"group_name"_L1, json::value(groupName)},
        {"store_expired_at"_L1, store_expiry_json::write(storeExpiredAt)},
        {"connected_store"_L1, json::value(connectedStore)},
        {"is_integrated_chat"_L1, json::value(isIntegratedChat)},
    };
}
