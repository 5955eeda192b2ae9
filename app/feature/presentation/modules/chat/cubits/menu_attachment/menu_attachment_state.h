#pragma once

#include "core/constants/enums/menu_attachment_message_enum.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Which of the composer's pop-up menus is open (idle: none).
struct MenuAttachmentState {
    Q_GADGET
    QML_VALUE_TYPE(menuAttachmentState)
    Q_PROPERTY(int menu READ menuValue)
public:
    MenuAttachmentMessageEnum menu = MenuAttachmentMessageEnum::idle;

    // QML reads the menu as an integer of MenuAttachmentMessageEnum.
    int menuValue() const { return static_cast<int>(menu); }

    bool operator==(const MenuAttachmentState&) const = default;
};
