#include "cubits/sync_global/sync_global_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "feature/domain/usecases/chat/sync_chat_global_use_case.h"
#include "injection/service_locator.h"

#include <QPointer>

SyncGlobalCubit::SyncGlobalCubit(QObject* parent)
    : SyncGlobalCubit(di().get<SyncChatGlobalUseCase>(), parent) {}

SyncGlobalCubit::SyncGlobalCubit(SyncChatGlobalUseCase& syncAll, QObject* parent)
    : Cubit(SyncGlobalState{}, parent)
    , m_syncAll(syncAll) {}

QCoro::Task<> SyncGlobalCubit::syncChatGlobal() {
    QPointer<SyncGlobalCubit> self(this);
    emitState({SyncGlobalState::loading, std::nullopt});
    QCoro::Task<ActionOutcome<QString>> work = attempt(m_syncAll.invoke());
    const ActionOutcome<QString> outcome = co_await std::move(work);
    if (!self)
        co_return;
    if (!outcome.failure) {
        emitState({SyncGlobalState::success,
                   screen_texts::text("sync_all_success", screen_texts::successWithoutScreen())});
    } else if (outcome.failure->fromServer) {
        emitState({SyncGlobalState::failed, outcome.failure->serverMessage});
    } else {
        emitState({SyncGlobalState::failed,
                   screen_texts::text("sync_all_failed", screen_texts::failedWithoutScreen())});
    }
    if (state().kind == SyncGlobalState::failed)
        emitEffect(Effect::toastError(state().message.value_or(qtTrId("inbox_sync_failed"))));
}

void SyncGlobalCubit::start() {
    runDetached(syncChatGlobal());
}
