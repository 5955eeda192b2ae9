#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A pending timer; destroying it cancels it. A callback may destroy its own timer.
class PendingTimer {
public:
    virtual ~PendingTimer() = default;
};

// Monotonic time and timers, so that rules which wait (back-off, silence, periodic checks)
// run on a test clock without real waiting.
class Clock {
public:
    using Duration = std::chrono::milliseconds;
    using Callback = std::function<void()>;

    virtual ~Clock() = default;

    // Time since an arbitrary fixed start.
    virtual Duration now() const = 0;
    [[nodiscard]] virtual std::unique_ptr<PendingTimer> singleShot(Duration delay,
                                                                   Callback fire) = 0;
    [[nodiscard]] virtual std::unique_ptr<PendingTimer> repeating(Duration interval,
                                                                  Callback fire) = 0;

    // Qt's timers and a steady clock, on the calling thread's event loop.
    static Clock& system();
};
