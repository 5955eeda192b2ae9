import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Line glyphs of the inbox that no asset draws: search, the three-dot menu, a price tag, the
// automatic-reply mark, and the image and video attachment marks.
PathGlyph {
    id: glyph

    enum Kind { Search, Dots, Tag, Auto, Picture, Video }

    property int kind: InboxGlyph.Search
    property color color: AppTheme.palette.plainGrey
    property real size: 16
    readonly property real s: size

    width: size
    height: size

    strokeColor: glyph.color
    strokeWidth: Math.max(1, glyph.s * 0.1)
    fillColor: glyph.kind === InboxGlyph.Dots ? glyph.color : "transparent"
    capStyle: Qt.RoundCap
    joinStyle: Qt.RoundJoin
    path: {
        const s = glyph.s
        switch (glyph.kind) {
        case InboxGlyph.Search:
            return `M ${s*0.72} ${s*0.44} A ${s*0.28} ${s*0.28} 0 1 1 ${s*0.72} ${s*0.439} M ${s*0.65} ${s*0.65} L ${s*0.9} ${s*0.9}`
        case InboxGlyph.Dots:
            return `M ${s*0.24} ${s*0.5} A ${s*0.06} ${s*0.06} 0 1 1 ${s*0.24} ${s*0.499} M ${s*0.56} ${s*0.5} A ${s*0.06} ${s*0.06} 0 1 1 ${s*0.56} ${s*0.499} M ${s*0.88} ${s*0.5} A ${s*0.06} ${s*0.06} 0 1 1 ${s*0.88} ${s*0.499}`
        case InboxGlyph.Tag:
            return `M ${s*0.1} ${s*0.15} L ${s*0.5} ${s*0.15} L ${s*0.9} ${s*0.55} L ${s*0.55} ${s*0.9} L ${s*0.1} ${s*0.5} Z M ${s*0.34} ${s*0.33} L ${s*0.35} ${s*0.34}`
        case InboxGlyph.Auto:
            return `M ${s*0.9} ${s*0.5} A ${s*0.4} ${s*0.4} 0 1 1 ${s*0.9} ${s*0.499} M ${s*0.33} ${s*0.7} L ${s*0.5} ${s*0.28} L ${s*0.67} ${s*0.7} M ${s*0.4} ${s*0.56} L ${s*0.6} ${s*0.56}`
        case InboxGlyph.Picture:
            return `M ${s*0.12} ${s*0.18} L ${s*0.88} ${s*0.18} L ${s*0.88} ${s*0.82} L ${s*0.12} ${s*0.82} Z M ${s*0.18} ${s*0.74} L ${s*0.42} ${s*0.48} L ${s*0.58} ${s*0.64} L ${s*0.68} ${s*0.54} L ${s*0.84} ${s*0.74}`
        default:
            return `M ${s*0.08} ${s*0.28} L ${s*0.66} ${s*0.28} L ${s*0.66} ${s*0.72} L ${s*0.08} ${s*0.72} Z M ${s*0.66} ${s*0.44} L ${s*0.92} ${s*0.3} L ${s*0.92} ${s*0.7} L ${s*0.66} ${s*0.56}`
        }
    }
}
