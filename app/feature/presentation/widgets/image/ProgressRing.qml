import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An indeterminate progress ring: a turning arc over an optional track.
Item {
    id: ring

    property color color: AppTheme.colors.primary
    property color trackColor: "transparent"
    property real strokeWidth: 2
    property bool running: visible

    implicitWidth: 24
    implicitHeight: 24

    // A whole circle for the track, and three quarters of it from the top for the arc, turning.
    Item {
        id: shape
        anchors.fill: parent
        readonly property real radius: (Math.min(width, height) - ring.strokeWidth) / 2
        readonly property real cx: width / 2
        readonly property real cy: height / 2

        PathGlyph {
            anchors.fill: parent
            visible: ring.trackColor.a > 0
            strokeColor: ring.trackColor
            strokeWidth: ring.strokeWidth
            path: `M ${shape.cx} ${shape.cy - shape.radius} A ${shape.radius} ${shape.radius} 0 1 1 ${shape.cx - 0.001} ${shape.cy - shape.radius} Z`
        }
        PathGlyph {
            anchors.fill: parent
            strokeColor: ring.color
            strokeWidth: ring.strokeWidth
            capStyle: Qt.RoundCap
            path: `M ${shape.cx} ${shape.cy - shape.radius} A ${shape.radius} ${shape.radius} 0 1 1 ${shape.cx - shape.radius} ${shape.cy}`
            NumberAnimation on turn {
                from: 0; to: 360; duration: 900
                loops: Animation.Infinite
                running: ring.running
            }
        }
    }
}
