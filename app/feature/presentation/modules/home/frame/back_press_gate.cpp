#include "frame/back_press_gate.h"

#include "core/utils/clock.h"

BackPressGate::BackPressGate(QObject* parent)
    : BackPressGate(Clock::system(), parent) {}

BackPressGate::BackPressGate(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock) {}

bool BackPressGate::press() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.now());
    if (m_lastRefused && now - *m_lastRefused <= window)
        return true;
    m_lastRefused = now;
    return false;
}
