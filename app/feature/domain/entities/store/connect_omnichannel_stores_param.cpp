/*
 * Turns an offered or an already connected store into a one-key JSON body that holds the
 * back-office store id.
 */
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"

#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/omnichannel_entity.h"

using namespace Qt::Literals::StringLiterals;

ConnectOmnichannelStoresParam
ConnectOmnichannelStoresParam::forOffer(const OmnichannelEntity& offer) {
    return {offer.storeId.value_or(-1)};
}

std::optional<ConnectOmnichannelStoresParam>
ConnectOmnichannelStoresParam::forStore(const ChannelStoreEntity& store) {
    // Unlike forOffer, a missing id gives no param at all, so the caller must test the optional
    // before building a body.
    if (!store.omniStoreId)
        return std::nullopt;
    return ConnectOmnichannelStoresParam{*store.omniStoreId};
}

QJsonObject ConnectOmnichannelStoresParam::toJson() const {
    return {{"store_id"_L1, storeId}};
}
