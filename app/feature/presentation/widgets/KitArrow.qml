import QtQuick
import Pelnari.Core

// The drop-down arrow at a field's right end, `endMargin` in from it.
Text {
    textFormat: Text.PlainText
    property real size: Scaled.r(24)
    property real endMargin: Scaled.w(6)
    anchors.right: parent.right
    anchors.rightMargin: endMargin
    anchors.verticalCenter: parent.verticalCenter
    text: "\u25BE"
    font.pixelSize: size * 0.8
    color: AppTheme.colors.iconColor
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    width: size; height: size
}
