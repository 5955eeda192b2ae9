#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One product of a store, as listed and as pinned to a conversation.
struct ProductEntity {
    Q_GADGET

public:
    static constexpr qint64 kAttachmentType = 3;

    std::optional<qint64> productId;
    std::optional<QString> productName;
    std::optional<QString> productImgUrl;
    std::optional<qint64> currentPrice;
    std::optional<qint64> originalPrice;
    std::optional<qint64> specialPrice;
    std::optional<qint64> price;
    std::optional<QString> productUrl;
    std::optional<QString> productSku;
    std::optional<qint64> totalAvailableStock;
    std::optional<qint64> attachmentType;
    // Lowest and highest variant price, numeric texts.
    std::optional<QString> minPrice;
    std::optional<QString> maxPrice;

    bool operator==(const ProductEntity&) const = default;

    static std::span<const RecordField<ProductEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ProductEntity fromJson(const QJsonObject& json);
    static QList<ProductEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;

    // The extra_info of a product message: the id also as "item_id", both as decimal text,
    // attachment type 3 unless the product carries one, and no "price".
    QJsonObject toExtraInfoJson() const;
};
