import QtQuick
import Pelnari.Core

// A paragraph of a dialog or an introduction: plain text that wraps at words, in the body
// style at `fontSize`; a `heading` is bold in the title colour.
Text {
    property real fontSize: Scaled.sp(14)
    property bool heading: false

    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: heading ? AppTheme.textTheme.titleMedium.color : AppTheme.textTheme.bodyMedium.color
    font.bold: heading
    font.family: AppTheme.fontFamily
    font.pixelSize: fontSize
}
