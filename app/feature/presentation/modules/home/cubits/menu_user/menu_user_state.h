#pragma once

#include "core/constants/enums/menu_user_enum.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The chosen area of the home frame and when it was chosen: the time makes every choice a new
// state, also the same area twice. QML reads the area as its MenuUserEnum position.
struct MenuUserState {
    Q_GADGET
    QML_VALUE_TYPE(menuUserState)
    Q_PROPERTY(int menu MEMBER menu)
    Q_PROPERTY(qint64 time MEMBER time)
    Q_PROPERTY(bool chat READ chat)
public:
    int menu = int(MenuUserEnum::chat);
    qint64 time = 0;

    bool chat() const { return menu == int(MenuUserEnum::chat); }
    bool operator==(const MenuUserState&) const = default;
};
