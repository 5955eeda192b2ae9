import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The close cross of a dialog's title: a square that shades while pressed.
Rectangle {
    id: cross

    signal clicked()

    width: Scaled.r(24)
    height: width
    radius: 4
    color: area.pressed ? AppTheme.colors.hoverColor : "transparent"

    KitGlyph {
        anchors.centerIn: parent
        kind: KitGlyph.Cross
        size: parent.width
        color: AppTheme.colors.iconColor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: cross.clicked()
    }
}
