#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/voucher/voucher_redemption_duration_entity.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One voucher of a store, as listed and as carried in a voucher message: toJson is exactly
// the message's extra_info.
struct VoucherEntity {
    Q_GADGET
    Q_PROPERTY(qint64 attachmentType MEMBER attachmentType)
    Q_PROPERTY(bool enable MEMBER enable)

public:
    static constexpr qint64 kAttachmentType = 7;

    std::optional<QString> voucherId;
    std::optional<QString> voucherCode;
    // Fixed discount in rupiah and percentage discount, numeric texts.
    std::optional<QString> discountAmount;
    std::optional<QString> discountPercentage;
    std::optional<VoucherRedemptionDurationEntity> redemptionDuration;
    std::optional<QString> title;
    qint64 attachmentType = kAttachmentType;
    // Whether it can be sent into a conversation; not part of equality.
    bool enable = true;

    bool operator==(const VoucherEntity& other) const;

    static std::span<const RecordField<VoucherEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static VoucherEntity fromJson(const QJsonObject& json);
    static QList<VoucherEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
