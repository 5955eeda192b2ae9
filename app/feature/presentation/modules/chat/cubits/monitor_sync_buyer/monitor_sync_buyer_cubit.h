#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/monitor_sync_buyer/monitor_sync_buyer_state.h"
#include "cubits/screen_texts/screen_texts.h"

// Which conversations are being synchronised on their own, so that rows and the conversation
// header can show it.
class MonitorSyncBuyerCubit : public PELNARI_CUBIT(MonitorSyncBuyerState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(MonitorSyncBuyerCubit, MonitorSyncBuyerState)
public:
    explicit MonitorSyncBuyerCubit(QObject* parent = nullptr)
        : Cubit(MonitorSyncBuyerState{}, parent) {}

    // An id already there changes nothing.
    Q_INVOKABLE void add(qint64 buyerId) {
        if (state().isSyncing(buyerId))
            return;
        QList<qint64> ids = state().buyerIds;
        ids.append(buyerId);
        emitState({std::move(ids), screen_texts::publicationTime(state().time)});
    }
    // Removes every occurrence and publishes, also when the id was not there.
    Q_INVOKABLE void remove(qint64 buyerId) {
        QList<qint64> ids = state().buyerIds;
        ids.removeAll(buyerId);
        emitState({std::move(ids), screen_texts::publicationTime(state().time)});
    }
};
