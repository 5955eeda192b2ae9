#pragma once

#include "core/abstract/record_fields.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One entry of an order's status history. Entries read from the backend are done; the steps
// still ahead of an order are entries without a date that are not done.
struct OrderHistoryEntity {
    Q_GADGET
    Q_PROPERTY(bool done MEMBER done)

public:
    // Empty when the backend's id text is no integer.
    std::optional<qint64> id;
    std::optional<QString> status;
    std::optional<QString> createdBy;
    std::optional<QDateTime> createdDate;
    bool done = false;

    bool operator==(const OrderHistoryEntity&) const = default;

    static std::span<const RecordField<OrderHistoryEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // "id" (a text) and "created_date" (an ISO-8601 text) are required.
    static OrderHistoryEntity fromJson(const QJsonObject& json);
    static QList<OrderHistoryEntity> toList(const QJsonValue& list);
    // "done" is not written.
    QJsonObject toJson() const;

    // The icon of the entry's status; the app's own logo for an unknown one.
    QString getStepIcon() const;
};
