import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// A menu entry that leaves its menu open when tapped: the menu closes itself once what the
// entry opened (the tag list, a dialog) has ended. It looks like the other entries.
ItemDelegate {
    id: entry

    property url iconSource
    property color tint: "transparent"
    property color textColor: AppTheme.textTheme.bodyMedium.color

    width: parent ? parent.width : implicitWidth
    height: Scaled.h(40)
    // The padding of the menu's other entries, so that icons line up.
    padding: 6
    background: Rectangle {
        color: entry.hovered ? AppTheme.colors.hoverColor : "transparent"
        radius: Scaled.r(6)
    }
    contentItem: Row {
        spacing: Scaled.w(10)
        leftPadding: Scaled.w(4)

        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(18)
            height: width
            picture: entry.iconSource
            tint: entry.tint
        }
        CustomText {
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            fontSize: Scaled.sp(13)
            color: entry.textColor
        }
    }
}
