import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One text in one style that never wraps softly and ends in an ellipsis when it overflows.
Text {
    property real fontSize: Scaled.sp(14)

    color: AppTheme.textTheme.bodyMedium.color
    font.family: AppTheme.fontFamily
    font.pixelSize: fontSize
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    maximumLineCount: 1
}
