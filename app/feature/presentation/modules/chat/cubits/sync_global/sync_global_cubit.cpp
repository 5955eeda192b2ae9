/*
 * Runs the synchronisation of all stores as one request: loading first, then success or failed
 * with a text for the screen. A failure also raises an error toast, while a success changes only
 * the state. start() is the detached way in for QML, which does not wait for the task.
 */
#include "cubits/sync_global/sync_global_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/usecases/chat/sync_chat_global_use_case.h"
#include "injection/service_locator.h"

SyncGlobalCubit::SyncGlobalCubit(QObject* parent)
    : SyncGlobalCubit(di().get<SyncChatGlobalUseCase>(), parent) {}

SyncGlobalCubit::SyncGlobalCubit(SyncChatGlobalUseCase& syncAll, QObject* parent)
    : Cubit(SyncGlobalState{}, parent)
    , m_syncAll(syncAll) {}

QCoro::Task<> SyncGlobalCubit::syncChatGlobal() {
    emitState({SyncGlobalState::loading, std::nullopt});
    co_await awaitedRequest(
        *this, m_requests, m_syncAll.invoke(),
        [this](const QString&) {
            emitState(
                {SyncGlobalState::success,
                 screen_texts::text("sync_all_success", screen_texts::successWithoutScreen())});
        },
        [this](const RequestFailure& failure) {
            // The server's own answer is passed on even when it has no text; other failures get
            // the screen's text.
            if (failure.fromServer)
                emitState({SyncGlobalState::failed, failure.serverMessage()});
            else
                emitState(
                    {SyncGlobalState::failed,
                     screen_texts::text("sync_all_failed", screen_texts::failedWithoutScreen())});
            // Reads the message of the failed state emitted just above, so the emit must come
            // first. The fallback serves a refusal without a text.
            emitEffect(Effect::toastError(state().message.value_or(qtTrId("inbox_sync_failed"))));
        });
}

void SyncGlobalCubit::start() {
    runDetached(syncChatGlobal());
}
