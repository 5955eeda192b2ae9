#pragma once

#include "core/services/notifications/desktop_notification.h"

#include <QObject>

// The platform's notifications: D-Bus here, toasts on Windows, a recording fake in tests.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // False when the platform could not take it; never throws.
    virtual bool show(const DesktopNotification& notification) = 0;

signals:
    // The user opened a notification: its launch payload.
    void activated(const QString& launchPayload);
};
