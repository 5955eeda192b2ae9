#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/chat_assistant_view/chat_assistant_view_state.h"

// Switches the wide assistant page between its views. Every switch is allowed from every
// view; only the edit view keeps the assistant of the view before it.
class ChatAssistantViewCubit : public PELNARI_CUBIT(ChatAssistantViewState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChatAssistantViewCubit, ChatAssistantViewState)
public:
    explicit ChatAssistantViewCubit(QObject* parent = nullptr);

    Q_INVOKABLE void toListView();
    Q_INVOKABLE void toPreviewView(const ChatAssistantEntity& chatAssistant);
    Q_INVOKABLE void toAddView();
    Q_INVOKABLE void toEditView(const ChatAssistantDetailEntity& detail);
};
