import QtQuick
import Pelnari.Core

// The drop-down arrow at a field's right end.
Text {
    textFormat: Text.PlainText
    property real size: Scaled.r(24)
    text: "\u25BE"
    font.pixelSize: size * 0.8
    color: AppTheme.colors.iconColor
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    width: size; height: size
}
