/*
 * Runs the probe while at least one watcher is counted: the first starts the timer and a check,
 * the last stops the timer. Checks run detached, so one may finish after the watchers, or this
 * object, are gone.
 */
#include "core/services/connectivity/connectivity_checker.h"

#include "core/utils/clock.h"
#include "core/utils/detached_task.h"

ConnectivityChecker::ConnectivityChecker(Probe probe, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_probe(std::move(probe))
    , m_clock(clock) {}

ConnectivityChecker::~ConnectivityChecker() {
    *m_alive = false;
}

void ConnectivityChecker::addWatcher() {
    if (m_watchers++ > 0)
        return;
    // An empty status equals neither true nor false, so the next result is announced.
    m_status.reset();
    m_recheck = m_clock.repeating(recheckInterval, [this] { checkNow(); });
    checkNow();
}

void ConnectivityChecker::removeWatcher() {
    if (m_watchers == 0 || --m_watchers > 0)
        return;
    m_recheck.reset();
}

void ConnectivityChecker::checkNow() {
    if (m_checking || m_watchers == 0)
        return;
    runDetached(check());
}

QCoro::Task<> ConnectivityChecker::check() {
    m_checking = true;
    // This copy outlives the object; after the await, members may be touched only while it holds
    // true.
    const std::shared_ptr<bool> alive = m_alive;
    bool reachable = false;
    try {
        reachable = co_await m_probe();
    } catch (...) {
        reachable = false;
    }
    if (!*alive)
        co_return;
    m_checking = false;
    // Cleared before this return, so a dropped or unchanged result does not block later checks.
    if (m_watchers == 0 || m_status == reachable)
        co_return;
    m_status = reachable;
    emit statusChanged(reachable);
}
