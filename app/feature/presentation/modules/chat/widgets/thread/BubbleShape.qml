import QtQuick
import Pelnari.Core

// A bubble's background: corners rounded by 16 units, the one on the writer's side by 4.
// A see-through colour is drawn once over the whole shape, not twice where its parts meet.
Item {
    id: shape

    property color color: "transparent"
    // The sharper corner: at the lower left (buyer) or the lower right (own side).
    property bool sharpLeft: true
    readonly property color solid: Qt.rgba(color.r, color.g, color.b, 1)

    Item {
        anchors.fill: parent
        opacity: shape.color.a
        layer.enabled: shape.color.a > 0 && shape.color.a < 1

        Rectangle {
            anchors.fill: parent
            radius: Scaled.r(16)
            color: shape.solid
        }
        Rectangle {
            width: Math.min(Scaled.r(16), shape.width / 2)
            height: Math.min(Scaled.r(16), shape.height / 2)
            anchors.bottom: parent.bottom
            x: shape.sharpLeft ? 0 : shape.width - width
            radius: Scaled.r(4)
            color: shape.solid
        }
    }
}
