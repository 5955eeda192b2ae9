#pragma once

#include <QCoro/QCoroTask>

// Start-up's notifications step: registers the notification, sound and connectivity services
// and makes the desktop notifier, so notifications work from the first realtime event.
QCoro::Task<> initNotifications();
