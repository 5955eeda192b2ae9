#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/assistant_call/assistant_call_state.h"

class UpdateChatAssistantUseCase;
struct PromptAIParam;

// Saves a changed configuration (the parameter carries its id); the success carries the saved
// configuration.
class UpdateChatAssistantCubit : public PELNARI_CUBIT(AssistantCallState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(UpdateChatAssistantCubit, AssistantCallState)
public:
    explicit UpdateChatAssistantCubit(QObject* parent = nullptr);
    explicit UpdateChatAssistantCubit(UpdateChatAssistantUseCase& save, QObject* parent = nullptr);

    void update(const PromptAIParam& param);

private:
    UpdateChatAssistantUseCase& m_save;
};
