#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/monitor_sync/monitor_sync_state.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <memory>

class AccountHelper;
class Clock;
class MonitorSyncChatGlobalUseCase;
class PendingTimer;
class ServiceLocator;

// Knows whether the synchronisation of all stores runs on the server. It asks the server when
// told to; a failed check counts as not running. A start by the user marks it running at
// once, and a check asked before that start can no longer turn it off. While watched (the
// sync indicator is shown) it asks again 60 s after each answer, as long as a user is signed in.
class MonitorSyncCubit : public PELNARI_CUBIT(MonitorSyncState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(MonitorSyncCubit, MonitorSyncState)
public:
    static constexpr std::chrono::seconds recheckDelay{60};

    explicit MonitorSyncCubit(QObject* parent = nullptr);
    MonitorSyncCubit(MonitorSyncChatGlobalUseCase& monitor, AccountHelper& account, Clock& clock,
                     QObject* parent = nullptr);
    ~MonitorSyncCubit() override;

    // The status as last known; screens read it directly.
    const SyncGlobalEntity& syncGlobal() const { return state().syncGlobal; }

    // Completes once the answer is published; never fails.
    QCoro::Task<> listeningSyncGlobal();
    Q_INVOKABLE void check();
    // Whether a sync of all stores may start now: while one runs, false with the information
    // toast.
    Q_INVOKABLE bool maySyncAll();
    // The user has just started a synchronisation of all stores; the count stays.
    Q_INVOKABLE void updateSync();

    // Asks now and then again 60 s after each answer, until stopWatching.
    Q_INVOKABLE void startWatching();
    Q_INVOKABLE void stopWatching();
    bool isWatching() const { return m_watching; }

protected:
    void onClosed() override;

private:
    void scheduleRecheck();

    MonitorSyncChatGlobalUseCase& m_monitor;
    AccountHelper& m_account;
    Clock& m_clock;
    bool m_watching = false;
    std::unique_ptr<PendingTimer> m_recheck;
};
