#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/sync_global/sync_global_state.h"

#include <QCoro/QCoroTask>

class SyncChatGlobalUseCase;

// Starts the synchronisation of the conversations of all stores and reports the outcome.
class SyncGlobalCubit : public PELNARI_CUBIT(SyncGlobalState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SyncGlobalCubit, SyncGlobalState)
public:
    explicit SyncGlobalCubit(QObject* parent = nullptr);
    explicit SyncGlobalCubit(SyncChatGlobalUseCase& syncAll, QObject* parent = nullptr);

    // Completes once the outcome is published; never fails.
    QCoro::Task<> syncChatGlobal();
    Q_INVOKABLE void start();

private:
    SyncChatGlobalUseCase& m_syncAll;
};
