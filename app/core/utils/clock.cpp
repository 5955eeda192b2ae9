/*
 * Implements the clock on Qt: time comes from an elapsed timer started when the clock is built,
 * and each wait is a heap-allocated QTimer held by a handle. Destroying the handle ends the wait,
 * so a caller must keep it for as long as the callback is wanted.
 */
#include "core/utils/clock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace {

class QtPendingTimer : public PendingTimer {
public:
    QtPendingTimer(Clock::Duration delay, bool repeat, Clock::Callback fire)
        : m_timer(new QTimer) {
        m_timer->setSingleShot(!repeat);
        m_timer->setTimerType(Qt::CoarseTimer);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(fire));
        m_timer->start(delay);
    }
    // Deleted later: the callback may be running right now.
    ~QtPendingTimer() override {
        if (m_timer) {
            // Stopped and disconnected at once, so nothing fires between here and the deferred
            // deletion.
            m_timer->stop();
            m_timer->disconnect();
            m_timer->deleteLater();
        }
    }

private:
    QPointer<QTimer> m_timer;
};

class SystemClock : public Clock {
public:
    SystemClock() { m_elapsed.start(); }

    Duration now() const override { return Duration(m_elapsed.elapsed()); }
    std::unique_ptr<PendingTimer> singleShot(Duration delay, Callback fire) override {
        return std::make_unique<QtPendingTimer>(delay, false, std::move(fire));
    }
    std::unique_ptr<PendingTimer> repeating(Duration interval, Callback fire) override {
        return std::make_unique<QtPendingTimer>(interval, true, std::move(fire));
    }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}
