import QtQuick
import Pelnari.Core

// One white icon of the video controls.
Text {
    id: icon
    textFormat: Text.PlainText

    property string glyph: ""
    property real size: 20

    signal activated()

    text: glyph
    color: AppTheme.palette.onFill
    font.pixelSize: Math.max(1, size)
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    MouseArea { anchors.fill: parent; onClicked: icon.activated() }
}
