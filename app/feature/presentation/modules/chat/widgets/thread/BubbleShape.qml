import QtQuick
import Pelnari.Core

// A bubble's background: corners rounded by 16 units, the one on the writer's side by 4.
Item {
    id: shape

    property color color: "transparent"
    // The sharper corner: at the lower left (buyer) or the lower right (own side).
    property bool sharpLeft: true

    Rectangle {
        anchors.fill: parent
        radius: Scaled.r(16)
        color: shape.color
    }
    Rectangle {
        width: Math.min(Scaled.r(16), shape.width / 2)
        height: Math.min(Scaled.r(16), shape.height / 2)
        anchors.bottom: parent.bottom
        x: shape.sharpLeft ? 0 : shape.width - width
        radius: Scaled.r(4)
        color: shape.color
    }
}
