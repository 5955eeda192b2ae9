#include "core/abstract/repeating_timer.h"

QtRepeatingTimer::QtRepeatingTimer() {
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        // A copy: the callback may stop or restart the timer.
        const std::function<void()> tick = m_onTick;
        if (tick)
            tick();
    });
}

void QtRepeatingTimer::start(std::chrono::milliseconds interval, std::function<void()> onTick) {
    m_onTick = std::move(onTick);
    m_timer.start(interval);
}

void QtRepeatingTimer::stop() {
    m_timer.stop();
    m_onTick = nullptr;
}
