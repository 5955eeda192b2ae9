/*
 * Publishes a whole new state for each switch of view, so nothing of the earlier view remains
 * unless it is passed on.
 */
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"

ChatAssistantViewCubit::ChatAssistantViewCubit(QObject* parent)
    : Cubit(ChatAssistantViewState{}, parent) {}

void ChatAssistantViewCubit::toListView() {
    emitState(ChatAssistantViewState{});
}

void ChatAssistantViewCubit::toPreviewView(const ChatAssistantEntity& chatAssistant) {
    emitState({ChatAssistantViewState::preview, chatAssistant, std::nullopt});
}

void ChatAssistantViewCubit::toAddView() {
    emitState({ChatAssistantViewState::add, std::nullopt, std::nullopt});
}

void ChatAssistantViewCubit::toEditView(const ChatAssistantDetailEntity& detail) {
    // Coming from the list or add view there is no assistant to carry over, only the detail.
    emitState({ChatAssistantViewState::edit, state().chatAssistant, detail});
}
