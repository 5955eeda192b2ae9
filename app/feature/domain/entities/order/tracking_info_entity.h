/*
 * Declares a shipment event as a value type whose three texts may each be absent, with conversions
 * from and to JSON and to a variant map.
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

// One shipment event of an order's tracking.
struct TrackingInfoEntity {
    Q_GADGET

public:
    std::optional<QString> description;
    std::optional<QString> updateTime;
    std::optional<QString> logisticsStatus;

    // An absent text and an empty one are not equal here.
    bool operator==(const TrackingInfoEntity&) const = default;

    static std::span<const RecordField<TrackingInfoEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static TrackingInfoEntity fromJson(const QJsonObject& json);
    static QList<TrackingInfoEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
