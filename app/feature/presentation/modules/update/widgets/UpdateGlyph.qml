import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Update

// The update button's symbols: a system update (an arrow into a tray), a check in a circle
// and a warning triangle.
PathGlyph {
    id: glyph

    enum Kind { Update, CheckCircle, Warning }

    property int kind: UpdateGlyph.Update
    property color color: AppTheme.palette.onFill
    property real size: 18

    width: size
    height: size

    strokeColor: glyph.color
    strokeWidth: Math.max(1.5, glyph.size * 0.1)
    capStyle: Qt.RoundCap
    joinStyle: Qt.RoundJoin
    path: {
        const s = glyph.size
        switch (glyph.kind) {
        case UpdateGlyph.CheckCircle:
            return `M ${s*0.5} ${s*0.08} A ${s*0.42} ${s*0.42} 0 1 1 ${s*0.499} ${s*0.08} M ${s*0.3} ${s*0.52} L ${s*0.45} ${s*0.67} L ${s*0.72} ${s*0.38}`
        case UpdateGlyph.Warning:
            return `M ${s*0.5} ${s*0.1} L ${s*0.92} ${s*0.86} L ${s*0.08} ${s*0.86} Z M ${s*0.5} ${s*0.38} L ${s*0.5} ${s*0.6} M ${s*0.5} ${s*0.73} L ${s*0.5} ${s*0.75}`
        default:
            return `M ${s*0.5} ${s*0.1} L ${s*0.5} ${s*0.6} M ${s*0.3} ${s*0.42} L ${s*0.5} ${s*0.62} L ${s*0.7} ${s*0.42} M ${s*0.12} ${s*0.62} L ${s*0.12} ${s*0.88} L ${s*0.88} ${s*0.88} L ${s*0.88} ${s*0.62}`
        }
    }
}
