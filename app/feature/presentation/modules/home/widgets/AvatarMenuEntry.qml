import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One row of the avatar menu: an icon and a text, 38 high.
Rectangle {
    id: entry

    property string text: ""
    property url icon

    signal chosen()

    implicitHeight: Scaled.h(38)
    color: hover.hovered ? AppTheme.colors.hoverColor : "transparent"
    radius: Scaled.r(4)

    TintedImage {
        id: symbol
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(18)
        height: width
        picture: entry.icon
        tint: AppTheme.colors.iconColor
    }
    CustomText {
        anchors.left: symbol.right
        anchors.leftMargin: Scaled.w(10)
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: entry.text
        color: AppTheme.textTheme.titleMedium.color
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: entry.chosen() }
}
