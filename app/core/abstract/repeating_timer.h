#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

// A timer that calls back every interval until stopped. Holders take one so that tests can
// tick them by hand instead of waiting.
class RepeatingTimer {
public:
    virtual ~RepeatingTimer() = default;

    // Restarts the timer: the first call comes one interval from now.
    virtual void start(std::chrono::milliseconds interval, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The timer of the running app, on the Qt event loop.
class QtRepeatingTimer : public RepeatingTimer {
public:
    QtRepeatingTimer();

    void start(std::chrono::milliseconds interval, std::function<void()> onTick) override;
    void stop() override;
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTick;
};
