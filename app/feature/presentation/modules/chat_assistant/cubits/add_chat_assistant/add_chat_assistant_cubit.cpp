/*
 * Sends one assistant configuration to the create use case and publishes the course of the call as
 * state: loading, then the created configuration or a failure.
 */
#include "cubits/add_chat_assistant/add_chat_assistant_cubit.h"

#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/usecases/chat_assistant/create_chat_assistant_use_case.h"
#include "injection/service_locator.h"

namespace {

// The parameter is taken by value so that the coroutine owns a copy while it is suspended. The use
// case is only referenced and must outlive the call.
QCoro::Task<ChatAssistantDetailEntity> createdAssistant(const CreateChatAssistantUseCase& create,
                                                        PromptAIParam param) {
    co_return co_await create.invoke(param);
}

} // namespace

AddChatAssistantCubit::AddChatAssistantCubit(QObject* parent)
    : AddChatAssistantCubit(di().get<CreateChatAssistantUseCase>(), parent) {}

AddChatAssistantCubit::AddChatAssistantCubit(CreateChatAssistantUseCase& create, QObject* parent)
    : Cubit(AssistantCallState{}, parent)
    , m_create(create) {}

void AddChatAssistantCubit::create(const PromptAIParam& param) {
    // Loading goes out before the request starts, so it cannot overwrite the outcome.
    emitState(AssistantCallState::loadingFor());
    request(
        createdAssistant(m_create, param),
        [this](ChatAssistantDetailEntity detail) {
            emitState(AssistantCallState::succeededWith(std::move(detail)));
        },
        [this](const RequestFailure& failure) {
            emitState(AssistantCallState::failedWith(failure, "assistant_create_failed"));
        });
}
