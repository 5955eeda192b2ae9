#pragma once

#include "feature/domain/entities/realtime/notification_entity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Buyer-message notifications: nothing pending, one being handled, the notification last
// handed to the platform, or the conversation whose notification the user activated.
struct NotificationState {
    Q_GADGET
    QML_VALUE_TYPE(notificationState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(NotificationEntity notification MEMBER notification)
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(bool selected READ selected)
public:
    enum Kind { init = 0, loading = 1, hasData = 2, selected_ = 3 };

    int kind = init;
    NotificationEntity notification;
    qint64 buyerId = 0;
    qint64 storeId = 0;

    bool selected() const { return kind == selected_; }
    bool operator==(const NotificationState&) const = default;
};
