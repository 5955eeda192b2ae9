import QtQuick
import QtQuick.Shapes
import Pelnari.Core

// An indeterminate progress ring: a turning arc over an optional track.
Item {
    id: ring

    property color color: AppTheme.colors.primary
    property color trackColor: "transparent"
    property real strokeWidth: 2
    property bool running: visible

    implicitWidth: 24
    implicitHeight: 24

    Shape {
        id: shape
        anchors.fill: parent
            readonly property real radius: (Math.min(width, height) - ring.strokeWidth) / 2

        ShapePath {
            strokeColor: ring.trackColor
            strokeWidth: ring.strokeWidth
            fillColor: "transparent"
            PathAngleArc {
                centerX: shape.width / 2; centerY: shape.height / 2
                radiusX: shape.radius; radiusY: shape.radius
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.color
            strokeWidth: ring.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: shape.width / 2; centerY: shape.height / 2
                radiusX: shape.radius; radiusY: shape.radius
                startAngle: -90; sweepAngle: 270
            }
        }
        RotationAnimator on rotation {
            from: 0; to: 360; duration: 900
            loops: Animation.Infinite
            running: ring.running
        }
    }
}
