#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/voucher/voucher_entity.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One page of a store's vouchers: the whole reply body.
struct VoucherResponseEntity {
    Q_GADGET

public:
    // The token that asks for the next page.
    std::optional<QString> nextPageToken;
    std::optional<QList<VoucherEntity>> data;

    bool operator==(const VoucherResponseEntity&) const = default;

    static std::span<const RecordField<VoucherResponseEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static VoucherResponseEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
