#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/product/product_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>
#include <optional>

// The product and the order pinned to a conversation.
struct AttachmentPinnedEntity {
    Q_GADGET

public:
    std::optional<ProductEntity> product;
    std::optional<OrderEntity> order;

    bool operator==(const AttachmentPinnedEntity&) const = default;

    static std::span<const RecordField<AttachmentPinnedEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static AttachmentPinnedEntity fromJson(const QJsonObject& json);
    // {"product", "order"}, each by its own record's writer.
    QJsonObject toJson() const;
};
