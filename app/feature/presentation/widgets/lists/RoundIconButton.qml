import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A round action of a phone card: an 18 px icon on a pale disc. A mouse area, not a tap
// handler: a page opened over the list must not pass taps down.
Rectangle {
    id: button

    property url icon
    property color tint: "transparent"

    signal tap()

    width: Scaled.r(36); height: width
    radius: width / 2
    color: AppTheme.colors.highlightColor

    TintedImage {
        anchors.centerIn: parent
        width: Scaled.r(18); height: width
        picture: button.icon
        tint: button.tint
    }
    MouseArea { anchors.fill: parent; onClicked: button.tap() }
}
