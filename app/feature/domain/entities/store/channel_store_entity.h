#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/store/store_connected_entity.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One connected marketplace store of the seller.
struct ChannelStoreEntity {
    Q_GADGET

public:
    std::optional<QString> channelName;
    std::optional<qint64> channelId;
    // For Lazada the account e-mail, which re-authorisation sends as the e-mail.
    std::optional<QString> channelUserId;
    std::optional<QString> storeName;
    std::optional<qint64> storeId;
    std::optional<bool> isActive;
    std::optional<QString> createdAt;
    std::optional<QString> imageThumb;
    // "official_store" or "power_merchant"; picks the Tokopedia re-authorisation form.
    std::optional<QString> tokopediaShopType;
    std::optional<bool> isExpired;
    std::optional<bool> isOmnichannel;
    std::optional<QString> groupName;
    std::optional<QDateTime> storeExpiredAt;
    std::optional<StoreConnectedEntity> connectedStore;
    std::optional<qint64> omniStoreId;

    bool operator==(const ChannelStoreEntity&) const = default;

    static std::span<const RecordField<ChannelStoreEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ChannelStoreEntity fromJson(const QJsonObject& json);
    static QList<ChannelStoreEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;

    // The store tables flip a row's switch with it before sending the change.
    ChannelStoreEntity copyWith(std::optional<bool> active) const;

    std::optional<QString> getIconAssetChannel() const;
    // "-" for no name; a name longer than 20 characters is cut to 20 and ends in "...".
    QString getStoreNameWithLimit() const;
};
