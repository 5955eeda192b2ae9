#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The validity period of a voucher, both ends ISO-8601 texts as the backend sent them.
struct VoucherRedemptionDurationEntity {
    Q_GADGET
    Q_PROPERTY(QString startTime MEMBER startTime)
    Q_PROPERTY(QString endTime MEMBER endTime)

public:
    QString startTime;
    QString endTime;

    bool operator==(const VoucherRedemptionDurationEntity&) const = default;

    // Both times are required.
    static VoucherRedemptionDurationEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
