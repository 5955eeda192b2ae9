import QtQuick
import Pelnari.Core

// The small line pictures of a phone store card: a calendar, a clock or a cable.
Canvas {
    id: glyph

    enum Kind { Calendar, Clock, Cable }

    property int kind: StoreItemGlyph.Calendar
    property color color: AppTheme.colors.iconColor

    width: Scaled.r(14)
    height: width
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const g = getContext("2d")
        const s = width
        g.reset()
        g.strokeStyle = glyph.color
        g.lineWidth = Math.max(1, s / 12)
        g.lineCap = "round"
        g.beginPath()
        if (glyph.kind === StoreItemGlyph.Calendar) {
            g.rect(s * 0.12, s * 0.2, s * 0.76, s * 0.68)
            g.moveTo(s * 0.12, s * 0.42); g.lineTo(s * 0.88, s * 0.42)
            g.moveTo(s * 0.32, s * 0.08); g.lineTo(s * 0.32, s * 0.28)
            g.moveTo(s * 0.68, s * 0.08); g.lineTo(s * 0.68, s * 0.28)
        } else if (glyph.kind === StoreItemGlyph.Clock) {
            g.arc(s / 2, s / 2, s * 0.4, 0, 2 * Math.PI)
            g.moveTo(s / 2, s * 0.24); g.lineTo(s / 2, s / 2); g.lineTo(s * 0.7, s * 0.6)
        } else {
            g.moveTo(s * 0.1, s * 0.5); g.lineTo(s * 0.3, s * 0.5)
            g.rect(s * 0.3, s * 0.3, s * 0.18, s * 0.4)
            g.moveTo(s * 0.52, s * 0.38); g.lineTo(s * 0.62, s * 0.38)
            g.moveTo(s * 0.52, s * 0.62); g.lineTo(s * 0.62, s * 0.62)
            g.rect(s * 0.62, s * 0.3, s * 0.12, s * 0.4)
            g.moveTo(s * 0.74, s * 0.5); g.lineTo(s * 0.9, s * 0.5)
        }
        g.stroke()
    }
}
