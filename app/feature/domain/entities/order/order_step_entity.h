#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One step of an order's progress view.
struct OrderStepEntity {
    Q_GADGET
    Q_PROPERTY(bool done MEMBER done)

public:
    std::optional<QString> orderStatus;
    // As it came; never parsed.
    std::optional<QString> createdDate;
    bool done = false;

    bool operator==(const OrderStepEntity&) const = default;

    static std::span<const RecordField<OrderStepEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static OrderStepEntity fromJson(const QJsonObject& json);
};
