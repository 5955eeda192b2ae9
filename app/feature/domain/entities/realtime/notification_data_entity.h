#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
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

    // {"buyerId", "storeId", "buyerName"}
    QJsonObject toJson() const;
};
