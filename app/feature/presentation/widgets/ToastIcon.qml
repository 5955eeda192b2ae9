import QtQuick
import QtQuick.Shapes
import Pelnari.Core

// The toast glyphs: a check mark, or an outlined letter i in a circle.
Shape {
    id: icon

    property bool check: false
    property color color: AppTheme.palette.onFill
    property real size: 18

    width: size
    height: size

    ShapePath {
        strokeColor: icon.check ? icon.color : "transparent"
        strokeWidth: icon.size * 0.13
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        startX: icon.size * 0.18; startY: icon.size * 0.52
        PathLine { x: icon.size * 0.42; y: icon.size * 0.76 }
        PathLine { x: icon.size * 0.84; y: icon.size * 0.28 }
    }
    ShapePath {
        strokeColor: icon.check ? "transparent" : icon.color
        strokeWidth: icon.size * 0.09
        fillColor: "transparent"
        startX: icon.size * 0.5; startY: icon.size * 0.06
        PathArc {
            x: icon.size * 0.5; y: icon.size * 0.94
            radiusX: icon.size * 0.44; radiusY: icon.size * 0.44
        }
        PathArc {
            x: icon.size * 0.5; y: icon.size * 0.06
            radiusX: icon.size * 0.44; radiusY: icon.size * 0.44
        }
    }
    ShapePath {
        strokeColor: icon.check ? "transparent" : icon.color
        strokeWidth: icon.size * 0.1
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        startX: icon.size * 0.5; startY: icon.size * 0.45
        PathLine { x: icon.size * 0.5; y: icon.size * 0.72 }
        PathMove { x: icon.size * 0.5; y: icon.size * 0.29 }
        PathLine { x: icon.size * 0.5; y: icon.size * 0.3 }
    }
}
