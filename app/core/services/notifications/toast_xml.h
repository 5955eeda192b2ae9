#pragma once

#include "core/services/notifications/desktop_notification.h"

#include <QString>

// The Windows toast of a notification: <toast launch duration="short"> with <audio silent>
// and a generic binding of two texts. Every value is escaped, so names and messages with
// "<", "&" or quotes cannot change the document.
QString toastXml(const DesktopNotification& notification);
