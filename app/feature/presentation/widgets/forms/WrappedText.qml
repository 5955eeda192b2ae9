import QtQuick
import Pelnari.Core

// A paragraph of a dialog or an introduction: plain text that wraps at words, in the body
// style at `fontSize`; a title sets its own colour and weight.
Text {
    property real fontSize: Scaled.sp(14)

    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: AppTheme.textTheme.bodyMedium.color
    font.family: AppTheme.fontFamily
    font.pixelSize: fontSize
}
