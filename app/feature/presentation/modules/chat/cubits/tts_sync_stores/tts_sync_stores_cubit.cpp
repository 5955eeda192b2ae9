/*
 * Sends the ids gathered by the store list's cubit to the backend and reports the outcome twice:
 * as a toast effect and as a state. The state also serves as the lock, since a call made while it
 * says syncing is turned away.
 */
#include "cubits/tts_sync_stores/tts_sync_stores_cubit.h"

#include "cubits/tts_stores_issue/tts_stores_issue_cubit.h"
#include "feature/domain/usecases/channel/sync_tts_stores_issue_use_case.h"
#include "injection/service_locator.h"

TtsSyncStoresCubit::TtsSyncStoresCubit(QObject* parent)
    : TtsSyncStoresCubit(di().get<SyncTtsStoresIssueUseCase>(), parent) {}

TtsSyncStoresCubit::TtsSyncStoresCubit(SyncTtsStoresIssueUseCase& sync, QObject* parent)
    : Cubit(TtsSyncStoresState{}, parent)
    , m_sync(sync) {}

void TtsSyncStoresCubit::syncTtsStoresIssue(TtsStoresIssueCubit* stores) {
    if (!stores || state().loading())
        return;
    // Taken once at the time of the call, so stores paged in later are not part of this sync.
    const QList<qint64> ids = stores->state().syncIds();
    if (ids.isEmpty())
        return;
    emitState(TtsSyncStoresState::of(TtsSyncStoresState::syncing));
    request(
        invokeKeeping(m_sync, ids),
        [this](const QString&) {
            // The toast first: the success closes the dialog that shows it.
            emitEffect(Effect::toastSuccess(qtTrId("tts_binding_success")));
            emitState(TtsSyncStoresState::of(TtsSyncStoresState::success));
        },
        [this](const RequestFailure& failure) {
            // The failure's own message is shown only when it is marked as such and not empty;
            // otherwise the general binding text stands in.
            const QString text = failure.ownText && !failure.message.isEmpty()
                                     ? failure.message
                                     : qtTrId("tts_binding_failed");
            emitEffect(Effect::toastError(text));
            emitState(TtsSyncStoresState::of(TtsSyncStoresState::failure, text));
        });
}
