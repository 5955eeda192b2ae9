/*
 * Simulates time for code that takes a Clock, so that timers fire inside advance() rather than on
 * an event loop. Each timer is an entry shared between the clock's list and the handle given to
 * the caller. Destroying the handle marks the entry dead, and dead entries are dropped at the next
 * lookup. A caller therefore has to keep the handle for as long as the timer should stay pending.
 */
#pragma once

#include "core/utils/clock.h"

#include <algorithm>
#include <memory>
#include <vector>

// A clock that moves only when a test advances it; due timers fire in time order.
class ManualClock : public Clock {
public:
    Duration now() const override { return m_now; }

    std::unique_ptr<PendingTimer> singleShot(Duration delay, Callback fire) override {
        return add(delay, Duration(0), std::move(fire));
    }
    std::unique_ptr<PendingTimer> repeating(Duration interval, Callback fire) override {
        return add(interval, interval, std::move(fire));
    }

    // Moves time forward by `step`, firing every timer that falls due on the way.
    void advance(Duration step) {
        const Duration end = m_now + step;
        while (true) {
            // Looked up afresh on each round, because a callback may start or cancel timers. One
            // started on the way also fires in this call if it is due by `end`.
            std::shared_ptr<Entry> next = nextDue(end);
            if (!next)
                break;
            // Time stands at the timer's due moment while its callback runs. With a repeating
            // interval of 10, advance(25) from 0 fires at 10 and 20, leaves the next due time at
            // 30 and ends at 25.
            m_now = next->due;
            // The entry is rescheduled or retired before the callback runs, so a callback that
            // looks at the clock's timers doesn't find this firing still pending.
            if (next->period.count() > 0)
                next->due += next->period;
            else
                next->alive = false;
            Callback fire = next->fire;
            fire();
        }
        m_now = end;
    }

    // Pending one-shot timers' delays from now, soonest first.
    std::vector<Duration> pendingDelays() {
        prune();
        std::vector<Duration> out;
        for (const auto& entry : m_entries) {
            // A period of zero marks a one-shot timer, so repeating ones are left out.
            if (entry->period.count() == 0)
                out.push_back(entry->due - m_now);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    struct Entry {
        Duration due;
        Duration period;
        Callback fire;
        bool alive = true;
        qint64 order = 0;
    };
    class Handle : public PendingTimer {
    public:
        explicit Handle(std::shared_ptr<Entry> entry)
            : m_entry(std::move(entry)) {}
        ~Handle() override { m_entry->alive = false; }

    private:
        std::shared_ptr<Entry> m_entry;
    };

    std::unique_ptr<PendingTimer> add(Duration delay, Duration period, Callback fire) {
        auto entry = std::make_shared<Entry>(Entry{m_now + delay, period, std::move(fire)});
        entry->order = m_order++;
        m_entries.push_back(entry);
        return std::make_unique<Handle>(entry);
    }
    void prune() {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->alive; });
    }
    // Picks the earliest entry due at or before `end`, or null when there is none. Of two timers
    // due at the same moment, the one added first wins.
    std::shared_ptr<Entry> nextDue(Duration end) {
        prune();
        std::shared_ptr<Entry> best;
        for (const auto& entry : m_entries) {
            if (entry->due > end)
                continue;
            if (!best || entry->due < best->due ||
                (entry->due == best->due && entry->order < best->order))
                best = entry;
        }
        return best;
    }

    Duration m_now{0};
    qint64 m_order = 0;
    std::vector<std::shared_ptr<Entry>> m_entries;
};
