#include "cubits/menu_user/menu_user_cubit.h"

#include <QDateTime>
#include <algorithm>

MenuUserCubit::MenuUserCubit(QObject* parent)
    : Cubit(MenuUserState{}, parent) {}

void MenuUserCubit::selectMenu(int menu) {
    if (menu < Chat || menu > Settings)
        return;
    // Two choices in one millisecond must still be two states.
    const qint64 time = std::max(QDateTime::currentMSecsSinceEpoch(), state().time + 1);
    emitState(MenuUserState{menu, time});
}
