import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Line glyphs the kit draws itself: arrows, chevrons, an open eye, a cross and a warning.
PathGlyph {
    id: glyph

    enum Kind { Back, Download, ChevronLeft, ChevronRight, Eye, Cross, Warning }

    property int kind: KitGlyph.Back
    property color color: AppTheme.palette.onFill
    property real size: 20
    readonly property real s: size

    width: size
    height: size

    strokeColor: glyph.color
    strokeWidth: Math.max(1, glyph.s * 0.1)
    capStyle: Qt.RoundCap
    joinStyle: Qt.RoundJoin
    path: {
        const s = glyph.s
        switch (glyph.kind) {
        case KitGlyph.Back:
            return `M ${s*0.82} ${s*0.5} L ${s*0.18} ${s*0.5} M ${s*0.45} ${s*0.22} L ${s*0.18} ${s*0.5} L ${s*0.45} ${s*0.78}`
        case KitGlyph.Download:
            return `M ${s*0.5} ${s*0.15} L ${s*0.5} ${s*0.65} M ${s*0.28} ${s*0.45} L ${s*0.5} ${s*0.67} L ${s*0.72} ${s*0.45} M ${s*0.2} ${s*0.85} L ${s*0.8} ${s*0.85}`
        case KitGlyph.ChevronLeft:
            return `M ${s*0.62} ${s*0.2} L ${s*0.32} ${s*0.5} L ${s*0.62} ${s*0.8}`
        case KitGlyph.ChevronRight:
            return `M ${s*0.38} ${s*0.2} L ${s*0.68} ${s*0.5} L ${s*0.38} ${s*0.8}`
        case KitGlyph.Eye:
            return `M ${s*0.08} ${s*0.5} Q ${s*0.5} ${s*0.05} ${s*0.92} ${s*0.5} Q ${s*0.5} ${s*0.95} ${s*0.08} ${s*0.5} M ${s*0.62} ${s*0.5} A ${s*0.12} ${s*0.12} 0 1 1 ${s*0.62} ${s*0.499}`
        case KitGlyph.Cross:
            return `M ${s*0.25} ${s*0.25} L ${s*0.75} ${s*0.75} M ${s*0.75} ${s*0.25} L ${s*0.25} ${s*0.75}`
        default:
            return `M ${s*0.5} ${s*0.1} L ${s*0.95} ${s*0.88} L ${s*0.05} ${s*0.88} Z M ${s*0.5} ${s*0.4} L ${s*0.5} ${s*0.62} M ${s*0.5} ${s*0.74} L ${s*0.5} ${s*0.75}`
        }
    }
}
