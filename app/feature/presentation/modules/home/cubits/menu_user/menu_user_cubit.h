#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/menu_user/menu_user_state.h"

// The chosen top-level area of the home frame: chat, features, profile editor or settings.
class MenuUserCubit : public PELNARI_CUBIT(MenuUserState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(MenuUserCubit, MenuUserState)
public:
    // The positions of MenuUserEnum, for QML.
    enum Menu { Chat = 0, Features = 1, EditProfile = 2, Settings = 3 };
    Q_ENUM(Menu)

    explicit MenuUserCubit(QObject* parent = nullptr);

    // Every call publishes, with a time later than the last one's.
    Q_INVOKABLE void selectMenu(int menu);
};
