#pragma once

#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/product/product_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The product and the order the buyer of the open conversation asks about, shown as banners
// above the thread: idle (nothing asked, or reset), loading, loaded (each may be absent) or
// failed (the text; the banners do not show).
struct AttachmentPinnedState {
    Q_GADGET
    QML_VALUE_TYPE(attachmentPinnedState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant product READ productValue)
    Q_PROPERTY(QVariant order READ orderValue)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    std::optional<ProductEntity> product;
    std::optional<OrderEntity> order;
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    // The record's fields by name, or null.
    QVariant productValue() const {
        return product ? QVariant(product->toVariantMap()) : QVariant::fromValue(nullptr);
    }
    QVariant orderValue() const {
        return order ? QVariant(order->toVariantMap()) : QVariant::fromValue(nullptr);
    }

    static AttachmentPinnedState loaded(std::optional<ProductEntity> product,
                                        std::optional<OrderEntity> order) {
        return {DataStatusEnum::loaded, std::move(product), std::move(order), {}};
    }

    bool operator==(const AttachmentPinnedState&) const = default;
};
