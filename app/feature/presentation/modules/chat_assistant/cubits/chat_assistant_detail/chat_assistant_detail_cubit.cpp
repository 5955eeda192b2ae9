/*
 * Loads one configuration by id and publishes each step as an assistant call state: loading first,
 * then the detail or a failure text.
 */
#include "cubits/chat_assistant_detail/chat_assistant_detail_cubit.h"

#include "feature/domain/usecases/chat_assistant/get_detail_chat_assistant_use_case.h"
#include "injection/service_locator.h"

ChatAssistantDetailCubit::ChatAssistantDetailCubit(QObject* parent)
    : ChatAssistantDetailCubit(di().get<GetDetailChatAssistantUseCase>(), parent) {}

ChatAssistantDetailCubit::ChatAssistantDetailCubit(GetDetailChatAssistantUseCase& detail,
                                                   QObject* parent)
    : Cubit(AssistantCallState{}, parent)
    , m_detail(detail) {}

void ChatAssistantDetailCubit::getChatAssistantDetail(qint64 id) {
    // This state has no detail, so a configuration loaded earlier disappears from readers as soon
    // as the new load starts.
    emitState(AssistantCallState::loadingFor(id));
    request(
        m_detail.invoke(id),
        [this](ChatAssistantDetailEntity detail) {
            emitState(AssistantCallState::succeededWith(std::move(detail)));
        },
        [this, id](const RequestFailure& failure) {
            // The id stays in the failed state so that ChatAssistantSwitch::reload() can ask for
            // the same configuration again.
            emitState(AssistantCallState::failedWith(failure, "assistant_load_failed", id));
        });
}
