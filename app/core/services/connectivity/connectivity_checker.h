#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class PendingTimer;

// Whether the internet can be reached, by one probe. While anyone watches it re-checks every
// 10 s (and whenever checkNow() is called, as on a change of the machine's networks) and
// announces a status only when it differs from the last one announced; the first check after
// the first watcher came is always announced. A check while one is running is skipped.
class ConnectivityChecker : public QObject {
    Q_OBJECT
public:
    // True when the probe was answered as reachable. Never throws.
    using Probe = std::function<QCoro::Task<bool>()>;
    static constexpr std::chrono::seconds recheckInterval{10};

    ConnectivityChecker(Probe probe, Clock& clock, QObject* parent = nullptr);
    ~ConnectivityChecker() override;

    // The last announced status; none before the first check.
    std::optional<bool> status() const { return m_status; }

    void addWatcher();
    void removeWatcher();
    void checkNow();

signals:
    void statusChanged(bool reachable);

private:
    QCoro::Task<> check();

    Probe m_probe;
    Clock& m_clock;
    std::optional<bool> m_status;
    int m_watchers = 0;
    bool m_checking = false;
    std::unique_ptr<PendingTimer> m_recheck;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
