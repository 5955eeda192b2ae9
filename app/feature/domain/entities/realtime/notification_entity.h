/*
 * Holds a notification's text together with the target it opens. The target is a plain member, not
 * an optional, so a notification always has one, with buyer id 0 until it is filled.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/realtime/notification_data_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// A desktop notification of a new message.
struct NotificationEntity {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(NotificationDataEntity data MEMBER data)

public:
    // Stays empty on notifications made from a realtime message.
    std::optional<qint64> id;
    QString title;
    std::optional<QString> body;
    NotificationDataEntity data;

    bool operator==(const NotificationEntity&) const = default;

    static std::span<const RecordField<NotificationEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // {"id", "title", "body", "data"}
    QJsonObject toJson() const;
};
