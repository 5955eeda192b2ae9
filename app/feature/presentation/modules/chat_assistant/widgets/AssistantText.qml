import QtQuick
import Pelnari.Core

// A question's or an answer's text in the assistant form: wrapped, up to five lines, smaller
// on phones.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    maximumLineCount: 5
    elide: Text.ElideRight
    color: AppTheme.textTheme.bodyMedium.color
    font.family: AppTheme.fontFamily
    font.pixelSize: LayoutScale.isMobile ? Scaled.sp(12) : Scaled.sp(14)
}
