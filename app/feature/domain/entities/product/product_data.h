#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/product/product_entity.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <optional>

// One page of a store's products: the whole reply body, page fields beside "data".
struct ProductData {
    Q_GADGET
    Q_PROPERTY(QList<ProductEntity> data MEMBER data)

public:
    QList<ProductEntity> data;
    std::optional<qint64> nextOffset;
    std::optional<bool> hasNextPage;
    // The store is linked to the back-office system.
    std::optional<bool> isConnectedOmnichannel;

    bool operator==(const ProductData&) const = default;

    static std::span<const RecordField<ProductData>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ProductData fromJson(const QJsonObject& json);
};
