/*
 * Sends an edited configuration to the update use case and publishes the progress as states.
 * Loading is emitted before the request starts and carries the configuration's id; the saved
 * detail or the failure then replaces it.
 */
#include "cubits/update_chat_assistant/update_chat_assistant_cubit.h"

#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/usecases/chat_assistant/update_chat_assistant_use_case.h"
#include "injection/service_locator.h"

namespace {

// The parameter is taken by value so that the coroutine owns it: update() only has a reference,
// which may be gone before the save ends.
QCoro::Task<ChatAssistantDetailEntity> savedAssistant(const UpdateChatAssistantUseCase& save,
                                                      PromptAIParam param) {
    co_return co_await save.invoke(param);
}

} // namespace

UpdateChatAssistantCubit::UpdateChatAssistantCubit(QObject* parent)
    : UpdateChatAssistantCubit(di().get<UpdateChatAssistantUseCase>(), parent) {}

UpdateChatAssistantCubit::UpdateChatAssistantCubit(UpdateChatAssistantUseCase& save,
                                                   QObject* parent)
    : Cubit(AssistantCallState{}, parent)
    , m_save(save) {}

void UpdateChatAssistantCubit::update(const PromptAIParam& param) {
    emitState(AssistantCallState::loadingFor(param.id));
    request(
        savedAssistant(m_save, param),
        [this](ChatAssistantDetailEntity detail) {
            // The detail arrives by value, so it can be moved into the state.
            emitState(AssistantCallState::succeededWith(std::move(detail)));
        },
        [this](const RequestFailure& failure) {
            emitState(AssistantCallState::failedWith(failure, "assistant_update_failed"));
        });
}
