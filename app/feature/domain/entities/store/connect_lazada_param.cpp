/*
 * Builds the body for the Lazada authorisation request, filling it from a connected store when
 * asked and adding a fixed platform name in JSON.
 */
#include "feature/domain/entities/store/connect_lazada_param.h"

#include "feature/domain/entities/store/channel_store_entity.h"

using namespace Qt::Literals::StringLiterals;

ConnectLazadaParam ConnectLazadaParam::forStore(const ChannelStoreEntity& store) {
    // Values are matched by position, shopName then email; both are QString, so swapping them
    // would still compile.
    return {store.storeName.value_or(QString()), store.channelUserId.value_or(QString())};
}

QJsonObject ConnectLazadaParam::toJson() const {
    return {
        {"shop_name"_L1, shopName},
        {"email"_L1, email},
        {"platform"_L1, u"windows"_s},
    };
}
