#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <memory>

// Returns once the events posted before the call (queued calls, zero timers) have been
// delivered, so whatever they would do has been done; false if that never came.
inline bool postedEventsDelivered() {
    auto delivered = std::make_shared<bool>(false);
    QTimer::singleShot(0, QCoreApplication::instance(), [delivered] { *delivered = true; });
    return QTest::qWaitFor([&] { return *delivered; }, 10000);
}
