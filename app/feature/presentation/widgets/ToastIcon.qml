import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The toast glyphs: a check mark, or an outlined letter i in a circle.
Item {
    id: icon

    property bool check: false
    property color color: AppTheme.palette.onFill
    property real size: 18

    width: size
    height: size

    PathGlyph {
        anchors.fill: parent
        visible: icon.check
        strokeColor: icon.color
        strokeWidth: icon.size * 0.13
        capStyle: Qt.RoundCap
        joinStyle: Qt.RoundJoin
        path: `M ${icon.size * 0.18} ${icon.size * 0.52} L ${icon.size * 0.42} ${icon.size * 0.76} L ${icon.size * 0.84} ${icon.size * 0.28}`
    }
    PathGlyph {
        anchors.fill: parent
        visible: !icon.check
        strokeColor: icon.color
        strokeWidth: icon.size * 0.09
        path: `M ${icon.size * 0.5} ${icon.size * 0.06} A ${icon.size * 0.44} ${icon.size * 0.44} 0 0 1 ${icon.size * 0.5} ${icon.size * 0.94} A ${icon.size * 0.44} ${icon.size * 0.44} 0 0 1 ${icon.size * 0.5} ${icon.size * 0.06}`
    }
    PathGlyph {
        anchors.fill: parent
        visible: !icon.check
        strokeColor: icon.color
        strokeWidth: icon.size * 0.1
        capStyle: Qt.RoundCap
        path: `M ${icon.size * 0.5} ${icon.size * 0.45} L ${icon.size * 0.5} ${icon.size * 0.72} M ${icon.size * 0.5} ${icon.size * 0.29} L ${icon.size * 0.5} ${icon.size * 0.3}`
    }
}
