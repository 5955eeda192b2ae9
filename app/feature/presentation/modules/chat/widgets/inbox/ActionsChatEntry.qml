import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core

// One entry of the inbox's actions menu: an icon and a text.
MenuItem {
    id: entry

    property url iconSource
    property color tint: AppTheme.colors.iconColor
    property color textColor: AppTheme.textTheme.bodyMedium.color

    height: Scaled.h(40)
    background: Rectangle {
        color: entry.highlighted ? AppTheme.colors.hoverColor : "transparent"
        radius: Scaled.r(6)
    }
    contentItem: ActionsEntryLabel {
        iconSource: entry.iconSource
        tint: entry.tint
        text: entry.text
        textColor: entry.textColor
    }
}
