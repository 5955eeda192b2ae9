#pragma once

#include <coroutine>
#include <vector>

// One session renewal that requests failing with 401 wait for. finish() resumes every
// waiter at once, in the order they started waiting, with the outcome.
class RenewalRound {
public:
    auto wait() {
        struct Awaiter {
            RenewalRound& round;
            bool await_ready() const noexcept { return round.m_done; }
            void await_suspend(std::coroutine_handle<> waiter) {
                round.m_waiters.push_back(waiter);
            }
            bool await_resume() const noexcept { return round.m_renewed; }
        };
        return Awaiter{*this};
    }

    void finish(bool renewed) {
        m_done = true;
        m_renewed = renewed;
        const std::vector<std::coroutine_handle<>> waiters = std::move(m_waiters);
        m_waiters.clear();
        for (std::coroutine_handle<> waiter : waiters)
            waiter.resume();
    }

private:
    bool m_done = false;
    bool m_renewed = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};
