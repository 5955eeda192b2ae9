import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core

// A menu entry that leaves its menu open when tapped: the menu closes itself once what the
// entry opened (the tag list, a dialog) has ended. It looks like the other entries.
ItemDelegate {
    id: entry

    property url iconSource
    property color tint: AppTheme.colors.iconColor
    property color textColor: AppTheme.textTheme.bodyMedium.color

    width: parent ? parent.width : implicitWidth
    height: Scaled.h(40)
    // The padding of the menu's other entries, so that icons line up.
    padding: 6
    background: Rectangle {
        color: entry.hovered ? AppTheme.colors.hoverColor : "transparent"
        radius: Scaled.r(6)
    }
    contentItem: ActionsEntryLabel {
        iconSource: entry.iconSource
        tint: entry.tint
        text: entry.text
        textColor: entry.textColor
    }
}
