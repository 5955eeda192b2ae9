#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The validity period of a voucher, both ends ISO-8601 texts as the backend sent them.
struct VoucherRedemptionDurationEntity {
    Q_GADGET
    Q_PROPERTY(QString startTime MEMBER startTime)
    Q_PROPERTY(QString endTime MEMBER endTime)

public:
    QString startTime;
    QString endTime;

    bool operator==(const VoucherRedemptionDurationEntity&) const = default;

    static std::span<const RecordField<VoucherRedemptionDurationEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // Both times are required.
    static VoucherRedemptionDurationEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
