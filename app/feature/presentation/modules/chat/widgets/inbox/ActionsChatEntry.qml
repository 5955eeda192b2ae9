import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// One entry of the inbox's actions menu: an icon and a text.
MenuItem {
    id: entry

    property url iconSource
    property color tint: "transparent"
    property color textColor: AppTheme.textTheme.bodyMedium.color

    height: Scaled.h(40)
    background: Rectangle {
        color: entry.highlighted ? AppTheme.colors.hoverColor : "transparent"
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
