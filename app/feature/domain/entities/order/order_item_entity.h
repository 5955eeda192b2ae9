/*
 * Carries one product line of an order: its code, name, variation and picture, with price,
 * discount, amount and quantity as whole numbers.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One line of an order.
struct OrderItemEntity {
    Q_GADGET

public:
    std::optional<QString> itemCode;
    std::optional<QString> itemName;
    std::optional<QString> variation;
    // Unset and 0 are different states here and in the numbers below, so code that adds them up
    // must choose what an unset one counts as.
    std::optional<qint64> price;
    // The line amount.
    std::optional<qint64> amount;
    std::optional<qint64> discount;
    // The quantity.
    std::optional<qint64> qtyInBase;
    std::optional<QString> thumbnail;

    bool operator==(const OrderItemEntity&) const = default;

    static std::span<const RecordField<OrderItemEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static OrderItemEntity fromJson(const QJsonObject& json);
    static QList<OrderItemEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
