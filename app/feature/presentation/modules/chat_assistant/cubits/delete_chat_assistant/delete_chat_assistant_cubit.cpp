/*
 * Runs one deletion request and turns its outcome into states: loading, then success or failure.
 * The one-argument constructor takes the use case from the service locator, the other from its
 * caller.
 */
#include "cubits/delete_chat_assistant/delete_chat_assistant_cubit.h"

#include "feature/domain/usecases/chat_assistant/delete_chat_assistant_use_case.h"
#include "injection/service_locator.h"

namespace {

// The ids are held by value because the coroutine can outlive the call to remove(), and with it
// the caller's list.
QCoro::Task<> removedAssistants(const DeleteChatAssistantUseCase& remove, QList<qint64> ids) {
    co_await remove.invoke(ids);
}

} // namespace

DeleteChatAssistantCubit::DeleteChatAssistantCubit(QObject* parent)
    : DeleteChatAssistantCubit(di().get<DeleteChatAssistantUseCase>(), parent) {}

DeleteChatAssistantCubit::DeleteChatAssistantCubit(DeleteChatAssistantUseCase& remove,
                                                   QObject* parent)
    : Cubit(AssistantCallState{}, parent)
    , m_remove(remove) {}

void DeleteChatAssistantCubit::remove(const QList<qint64>& ids) {
    emitState(AssistantCallState::loadingFor(std::nullopt, ids));
    request(
        removedAssistants(m_remove, ids),
        [this, ids] { emitState(AssistantCallState::succeededWith(std::nullopt, ids)); },
        [this](const RequestFailure& failure) {
            emitState(AssistantCallState::failedWith(failure, "assistant_delete_failed"));
        });
}
