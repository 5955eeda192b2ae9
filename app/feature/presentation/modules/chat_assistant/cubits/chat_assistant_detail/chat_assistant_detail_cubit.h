#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/assistant_call/assistant_call_state.h"

class GetDetailChatAssistantUseCase;

// One stored configuration, loaded by id for the detail view, the edit form and the preview
// chat. A newer load drops the answer of an older one.
class ChatAssistantDetailCubit : public PELNARI_CUBIT(AssistantCallState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChatAssistantDetailCubit, AssistantCallState)
public:
    explicit ChatAssistantDetailCubit(QObject* parent = nullptr);
    explicit ChatAssistantDetailCubit(GetDetailChatAssistantUseCase& detail,
                                      QObject* parent = nullptr);

    Q_INVOKABLE void getChatAssistantDetail(qint64 id);

private:
    GetDetailChatAssistantUseCase& m_detail;
};
