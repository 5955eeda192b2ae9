#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/chat_action/chat_action_state.h"

// The mode of the inbox's left column. It starts on the conversation list.
class ChatActionCubit : public PELNARI_CUBIT(ChatActionState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChatActionCubit, ChatActionState)
public:
    // The modes as QML names them, in ChatActionEnum order.
    enum Mode { BuyersView, FilterViews, AddView, FilterDefault };
    Q_ENUM(Mode)

    explicit ChatActionCubit(QObject* parent = nullptr)
        : Cubit(ChatActionState{}, parent) {
        changeChatAction(ChatActionEnum::buyersView);
    }

    // Publishes loading, then the mode: every call is seen, the same mode again too.
    void changeChatAction(ChatActionEnum action,
                          std::optional<ViewItemEntity> editingView = std::nullopt) {
        emitState({ChatActionState::loading, state().action, state().editingView});
        emitState({ChatActionState::changed, action, std::move(editingView)});
    }
    // For QML: a mode without a view being edited.
    Q_INVOKABLE void changeChatActionTo(int action) {
        if (action >= 0 && action < int(EnumNames<ChatActionEnum>::values.size()))
            changeChatAction(static_cast<ChatActionEnum>(action));
    }
};
