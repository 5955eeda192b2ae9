#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// A marketplace sticker offered in the composer.
struct StickerEntity {
    Q_GADGET
    Q_PROPERTY(qint64 attachmentType MEMBER attachmentType)

public:
    std::optional<QString> stickerPackageId;
    std::optional<QString> stickerId;
    std::optional<QString> stickerName;
    std::optional<QString> stickerUrl;
    std::optional<QString> stickerType;
    // The sticker attachment code unless the backend says otherwise.
    qint64 attachmentType = 6;

    bool operator==(const StickerEntity&) const = default;

    static std::span<const RecordField<StickerEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static StickerEntity fromJson(const QJsonObject& json);
    // Nothing gives an empty list.
    static QList<StickerEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
    // The attachment map of a sticker message to a Shopee conversation.
    QJsonObject toExtraInfoShopee() const;
    // The attachment map of a sticker message to a Lazada conversation.
    QJsonObject toExtraInfoLazada() const;
};
