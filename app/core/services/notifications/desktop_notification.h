#pragma once

#include <QString>

// One operating-system notification: two lines of plain text, what a click hands back, and
// whether the system's own sound stays off (the app plays its ringtone itself).
struct DesktopNotification {
    QString title;
    QString body;
    QString launchPayload;
    bool silent = false;

    bool operator==(const DesktopNotification&) const = default;
};
