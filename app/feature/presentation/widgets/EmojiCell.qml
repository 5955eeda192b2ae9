import QtQuick
import Pelnari.Widgets
import Pelnari.Core

// One emoji of the picker's grid.
Item {
    id: cell

    required property string modelData
    required property int index
    property real size: 24

    signal chosen(string emoji)

    objectName: "emoji_" + index
    width: size
    height: size

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: cell.modelData
        // At most 24 design units, smaller in narrow cells.
        font.family: EmojiCatalog.fontFamily
        font.pixelSize: Math.max(1, Math.min(Scaled.r(24), cell.size) * 0.85)
    }
    MouseArea { anchors.fill: parent; onClicked: cell.chosen(cell.modelData) }
}
