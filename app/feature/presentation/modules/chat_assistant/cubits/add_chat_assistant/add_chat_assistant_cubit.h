/*
 * Declares a state holder for creating an assistant, whose use case comes from the service locator
 * or from the caller.
 */
#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/assistant_call/assistant_call_state.h"

class CreateChatAssistantUseCase;
struct PromptAIParam;

// Creates one assistant configuration; the success carries the created configuration.
class AddChatAssistantCubit : public PELNARI_CUBIT(AssistantCallState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AddChatAssistantCubit, AssistantCallState)
public:
    explicit AddChatAssistantCubit(QObject* parent = nullptr);
    explicit AddChatAssistantCubit(CreateChatAssistantUseCase& create, QObject* parent = nullptr);

    void create(const PromptAIParam& param);

private:
    // Held by reference and not owned: whoever passes the use case must keep it alive longer than
    // this cubit.
    CreateChatAssistantUseCase& m_create;
};
