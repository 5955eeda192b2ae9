#pragma once

#include <coroutine>
#include <vector>

// One awaited outcome that any number of coroutines wait for: a session renewal, the first
// read of the session. finish() resumes every waiter at once, in the order they started
// waiting, with the outcome; a wait after finish() returns at once.
class WaitingRoom {
public:
    auto wait() {
        struct Awaiter {
            WaitingRoom& room;
            bool await_ready() const noexcept { return room.m_done; }
            void await_suspend(std::coroutine_handle<> waiter) { room.m_waiters.push_back(waiter); }
            bool await_resume() const noexcept { return room.m_outcome; }
        };
        return Awaiter{*this};
    }

    void finish(bool outcome) {
        m_done = true;
        m_outcome = outcome;
        const std::vector<std::coroutine_handle<>> waiters = std::move(m_waiters);
        m_waiters.clear();
        for (std::coroutine_handle<> waiter : waiters)
            waiter.resume();
    }

private:
    bool m_done = false;
    bool m_outcome = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};
