#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// What a desktop notification opens; its JSON text is the toast's launch payload.
struct NotificationDataEntity {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)

public:
    qint64 buyerId = 0;
    std::optional<qint64> storeId;
    std::optional<QString> buyerName;

    bool operator==(const NotificationDataEntity&) const = default;

    static std::span<const RecordField<NotificationDataEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // {"buyerId", "storeId", "buyerName"}
    QJsonObject toJson() const;
};
