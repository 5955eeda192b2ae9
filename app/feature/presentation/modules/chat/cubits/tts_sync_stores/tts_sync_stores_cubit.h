#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/tts_sync_stores/tts_sync_stores_state.h"

class SyncTtsStoresIssueUseCase;
class TtsStoresIssueCubit;

// Syncs the binding of the listed TikTok Shop stores from the back office. A list without a
// back-office id to send is not synced: there is nothing the backend could bind.
class TtsSyncStoresCubit : public PELNARI_CUBIT(TtsSyncStoresState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(TtsSyncStoresCubit, TtsSyncStoresState)
public:
    explicit TtsSyncStoresCubit(QObject* parent = nullptr);
    explicit TtsSyncStoresCubit(SyncTtsStoresIssueUseCase& sync, QObject* parent = nullptr);

    // Sends the ids of every store `stores` holds; nothing while a sync runs.
    Q_INVOKABLE void syncTtsStoresIssue(TtsStoresIssueCubit* stores);

private:
    SyncTtsStoresIssueUseCase& m_sync;
};
