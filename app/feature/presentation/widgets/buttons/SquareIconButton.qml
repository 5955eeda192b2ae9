import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A small icon button: the shared body of the delete, edit and refresh buttons.
Rectangle {
    id: square

    property url icon
    property color tint: "transparent"
    property real iconSize: Scaled.r(14)

    signal tap()

    activeFocusOnTab: true
    Keys.onReturnPressed: tap()
    Keys.onSpacePressed: tap()

    TintedImage {
        anchors.centerIn: parent
        width: square.iconSize; height: width
        picture: square.icon
        tint: square.tint
    }
    Rectangle {
        anchors.fill: parent
        radius: square.radius
        color: AppTheme.colors.primaryColor
        opacity: tapper.pressed ? 0.2 : 0
    }
    MouseArea { id: tapper; anchors.fill: parent; onClicked: square.tap() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
