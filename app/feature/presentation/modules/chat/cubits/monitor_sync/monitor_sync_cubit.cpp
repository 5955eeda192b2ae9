/*
 * Asks the server whether the synchronisation of all stores runs and, while watched, keeps asking.
 * Each check publishes updating, then updated, and the answer arms one timer whose firing starts
 * the next check. The watching flag, the held timer and the request counter together decide
 * whether a check follows and which answer still counts.
 */
#include "cubits/monitor_sync/monitor_sync_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/usecases/chat/monitor_sync_chat_global_use_case.h"
#include "injection/service_locator.h"

MonitorSyncCubit::MonitorSyncCubit(QObject* parent)
    : MonitorSyncCubit(di().get<MonitorSyncChatGlobalUseCase>(), di().get<AccountHelper>(),
                       Clock::system(), parent) {}

MonitorSyncCubit::MonitorSyncCubit(MonitorSyncChatGlobalUseCase& monitor, AccountHelper& account,
                                   Clock& clock, QObject* parent)
    : Cubit(MonitorSyncState{}, parent)
    , m_monitor(monitor)
    , m_account(account)
    , m_clock(clock) {}

// Defined here because the header only forward-declares PendingTimer, which unique_ptr needs
// complete to delete.
MonitorSyncCubit::~MonitorSyncCubit() = default;

QCoro::Task<> MonitorSyncCubit::listeningSyncGlobal() {
    // The held status goes along with updating, so running() keeps its last value until the answer
    // comes.
    emitState({MonitorSyncState::updating, syncGlobal()});
    const auto answered = [this](SyncGlobalEntity status) {
        emitState({MonitorSyncState::updated, std::move(status)});
        scheduleRecheck();
    };
    co_await awaitedRequest(*this, m_requests, m_monitor.invoke(), answered,
                            [this, answered](const RequestFailure&) {
                                // A failed check counts as not running.
                                answered(syncGlobal().copyWith(false));
                            });
}

void MonitorSyncCubit::check() {
    runDetached(listeningSyncGlobal());
}

void MonitorSyncCubit::updateSync() {
    // The answer of a check under way was asked before this start.
    m_requests.advance();
    // Only the status changes; the re-check is then counted from this start, replacing a timer
    // already pending.
    emitState({MonitorSyncState::updated, syncGlobal().copyWith(true)});
    scheduleRecheck();
}

void MonitorSyncCubit::startWatching() {
    // A second call while watching must not start another check.
    if (m_watching || isClosed())
        return;
    m_watching = true;
    check();
}

void MonitorSyncCubit::stopWatching() {
    m_watching = false;
    m_recheck.reset();
}

void MonitorSyncCubit::onClosed() {
    stopWatching();
}

void MonitorSyncCubit::scheduleRecheck() {
    // An answer that arrives after stopWatching is still published but arms no timer, which ends
    // the cycle.
    if (!m_watching)
        return;
    m_recheck = m_clock.singleShot(recheckDelay, [this] {
        m_recheck.reset();
        // Without a signed-in user the timer is armed again with no request, so checks resume
        // within one delay of a sign-in.
        if (m_account.user())
            check();
        else
            scheduleRecheck();
    });
}

bool MonitorSyncCubit::maySyncAll() {
    if (!state().running())
        return true;
    emitEffect(Effect::toastInfo(qtTrId("inbox_sync_all_running")));
    return false;
}
