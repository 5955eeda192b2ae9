#pragma once

#include <QJsonObject>
#include <QObject>
#include <optional>

struct ChannelStoreEntity;
struct OmnichannelEntity;

// Connects a back-office store. Compared by nothing: it only travels as a body.
struct ConnectOmnichannelStoresParam {
    Q_GADGET
    Q_PROPERTY(qint64 storeId MEMBER storeId)

public:
    qint64 storeId = -1;

    // An offered back-office store; -1 when it came without an id.
    static ConnectOmnichannelStoresParam forOffer(const OmnichannelEntity& offer);
    // Re-authorising through the back office; nothing to send without a back-office id.
    static std::optional<ConnectOmnichannelStoresParam> forStore(const ChannelStoreEntity& store);

    QJsonObject toJson() const;
};
