#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/menu_attachment/menu_attachment_state.h"

// The one open pop-up menu of the composer: opening another replaces it; sending, selecting a
// conversation or choosing a sticker closes it.
class MenuAttachmentCubit : public PELNARI_CUBIT(MenuAttachmentState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(MenuAttachmentCubit, MenuAttachmentState)
public:
    explicit MenuAttachmentCubit(QObject* parent = nullptr)
        : Cubit(MenuAttachmentState{}, parent) {}

    void showMenu(MenuAttachmentMessageEnum menu) { emitState({menu}); }
    // For QML: the menu as an integer of MenuAttachmentMessageEnum; others are ignored.
    Q_INVOKABLE void showMenu(int menu) {
        if (menu >= 0 && menu < int(EnumNames<MenuAttachmentMessageEnum>::values.size()))
            showMenu(static_cast<MenuAttachmentMessageEnum>(menu));
    }
    Q_INVOKABLE void closeMenu() { emitState({MenuAttachmentMessageEnum::idle}); }
};
