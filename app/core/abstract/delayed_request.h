#pragma once

#include "core/abstract/request_ticket.h"
#include "core/utils/clock.h"

#include <functional>
#include <memory>

// A holder's request that waits before it goes (a search typed letter by letter). Waiting
// counts as a request on its lane: it drops the reply of the one before, and a request started
// on the lane meanwhile means this one is never sent. Destroying it, or `cancel()`, drops it.
class DelayedRequest {
public:
    void schedule(QObject& owner, RequestLane& lane, Clock& clock, Clock::Duration delay,
                  std::function<void()> send);
    void cancel() { m_timer.reset(); }

private:
    std::unique_ptr<PendingTimer> m_timer;
};
