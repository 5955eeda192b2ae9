#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The back-office store linked to a marketplace store.
struct StoreConnectedEntity {
    Q_GADGET

public:
    std::optional<qint64> channelId;
    std::optional<QString> channelName;
    std::optional<qint64> omniStoreId;
    std::optional<QString> storeName;
    std::optional<QString> imageThumb;
    std::optional<bool> isIntegratedChat;

    // The channel's display name does not tell two linked stores apart.
    bool operator==(const StoreConnectedEntity& other) const;

    static std::span<const RecordField<StoreConnectedEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static StoreConnectedEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    std::optional<QString> getIconAssetChannel() const;
};
