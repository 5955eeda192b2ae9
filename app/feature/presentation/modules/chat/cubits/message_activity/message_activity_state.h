#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/message_activity_enum.h"
#include "core/constants/enums/message_attachment_enum.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/product/product_entity.h"
#include "feature/domain/entities/voucher/voucher_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the agent does in the composer of the open conversation: the message being edited or
// acted on, and what is staged for the next send (one image, or products, orders or vouchers).
// An edit or action and a staged attachment never hold at once. `time` is the publication time;
// the resting state has none.
struct MessageActivityState {
    Q_GADGET
    QML_VALUE_TYPE(messageActivityState)
    Q_PROPERTY(int activity READ activityValue)
    Q_PROPERTY(QVariant message READ messageValue)
    Q_PROPERTY(int attachment READ attachmentValue)
    Q_PROPERTY(QVariant image READ imageValue)
    Q_PROPERTY(QVariant products READ productMaps)
    Q_PROPERTY(QVariant orders READ orderMaps)
    Q_PROPERTY(QVariant vouchers READ voucherMaps)
    Q_PROPERTY(bool isMaxCharacter MEMBER isMaxCharacter)
    Q_PROPERTY(bool isAttached READ isAttached)
    Q_PROPERTY(bool textBoxEnable READ textBoxEnable)
public:
    MessageActivityEnum activity = MessageActivityEnum::idle;
    std::optional<MessageEntity> message;
    MessageAttachmentEnum attachment = MessageAttachmentEnum::idle;
    std::optional<QString> image;
    QList<ProductEntity> products;
    QList<OrderEntity> orders;
    QList<VoucherEntity> vouchers;
    bool isMaxCharacter = false;
    std::optional<qint64> time;

    // Products, orders or vouchers are staged.
    bool isAttached() const {
        return !products.isEmpty() || !orders.isEmpty() || !vouchers.isEmpty();
    }
    // The text box takes input only while no products, orders or vouchers are staged.
    bool textBoxEnable() const { return !isAttached(); }

    // QML reads the enumerations as integers.
    int activityValue() const { return static_cast<int>(activity); }
    int attachmentValue() const { return static_cast<int>(attachment); }
    QVariant messageValue() const { return record_values::toVariant(message); }
    QVariant imageValue() const { return image ? QVariant(*image) : QVariant::fromValue(nullptr); }
    QVariant productMaps() const { return record_values::toVariant(products); }
    QVariant orderMaps() const { return record_values::toVariant(orders); }
    QVariant voucherMaps() const { return record_values::toVariant(vouchers); }

    bool operator==(const MessageActivityState&) const = default;
};
