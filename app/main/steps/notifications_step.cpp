/*
 * Registers the realtime services first, then gets the notification service from the same locator.
 */
#include "main/steps/notifications_step.h"

#include "core/services/notifications/notification_service.h"
#include "injection/realtime_registrations.h"
#include "injection/service_locator.h"

QCoro::Task<> initNotifications() {
    registerRealtimeServices(di());
    di().get<NotificationService>();
    co_return;
}
