/*
 * Waits for work up to a time limit and tells whether it ended in time. The work and a single-shot
 * timer share one Race, and whichever settles it first fixes the answer and resumes the waiter.
 * Work that loses is not cancelled: it runs on detached, and its later settle has no effect.
 */
#include "core/utils/finished_within.h"

#include "core/utils/detached_task.h"

#include <QTimer>
#include <coroutine>
#include <memory>
#include <utility>

namespace {

// Settled once, by whichever of the work and the limit comes first.
struct Race {
    bool settled = false;
    bool inTime = false;
    std::coroutine_handle<> waiter;

    void settle(bool workEnded) {
        if (settled)
            return;
        settled = true;
        inTime = workEnded;
        if (waiter)
            std::exchange(waiter, nullptr).resume();
    }
};

QCoro::Task<> runInto(std::shared_ptr<Race> race, QCoro::Task<> work) {
    try {
        co_await std::move(work);
    } catch (...) {
        // Whoever gave the work decides about its errors; here only its end counts.
    }
    race->settle(true);
}

auto settledOf(std::shared_ptr<Race> race) {
    struct Awaiter {
        std::shared_ptr<Race> race;
        // Work that ends without suspending has already settled the race, so there is nothing to
        // wait for.
        bool await_ready() const noexcept { return race->settled; }
        void await_suspend(std::coroutine_handle<> handle) { race->waiter = handle; }
        bool await_resume() const noexcept { return race->inTime; }
    };
    return Awaiter{std::move(race)};
}

} // namespace

QCoro::Task<bool> finishedWithin(QCoro::Task<> work, std::chrono::milliseconds limit) {
    auto race = std::make_shared<Race>();
    // The captured pointer keeps the Race alive until the timer fires, even when the answer was
    // given long before.
    QTimer::singleShot(limit, [race] { race->settle(false); });
    runDetached(runInto(race, std::move(work)));
    const bool inTime = co_await settledOf(race);
    co_return inTime;
}
