import QtQuick
import Pelnari.Core

// One text in one style that never wraps softly and ends in an ellipsis when it overflows;
// `maxLines` limits its lines (explicit line breaks), none by default. Always plain text: a
// name or message from outside never turns into markup.
Text {
    property real fontSize: Scaled.sp(14)
    property int maxLines: 0

    textFormat: Text.PlainText

    color: AppTheme.textTheme.bodyMedium.color
    font.family: AppTheme.fontFamily
    font.pixelSize: fontSize
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    maximumLineCount: maxLines > 0 ? maxLines : 2147483647
}
