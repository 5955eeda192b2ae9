#pragma once

#include "support/posted_events.h"

#include <QObject>
#include <QTest>
#include <QTimer>
#include <chrono>

// Returns once a pause of `delay` that the app started on the real clock before the call is
// over and what it started has run: a precise timer a tenth longer comes due after the app's
// coarse one (at most 5 % late), and due timers fire in the order they come due. Checks that
// nothing followed such a pause wait for this, not for a guessed time.
inline bool pauseOver(std::chrono::milliseconds delay) {
    bool over = false;
    QTimer later;
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    QObject::connect(&later, &QTimer::timeout, [&over] { over = true; });
    later.start(delay + delay / 10 + std::chrono::milliseconds(1));
    return QTest::qWaitFor([&over] { return over; }, 60000) && postedEventsDelivered();
}
