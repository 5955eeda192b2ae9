import QtQuick
import Pelnari.Widgets

// One category tab of the emoji picker.
Item {
    id: tab

    required property int index
    property bool selected: false

    signal chosen(int category)

    objectName: "emojiTab" + index

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: EmojiCatalog.icon(tab.index)
        font.family: EmojiCatalog.fontFamily
        font.pixelSize: Math.max(1, Math.min(tab.height * 0.5, tab.width * 0.6))
        opacity: tab.selected ? 1 : 0.4
    }
    MouseArea { anchors.fill: parent; onClicked: tab.chosen(tab.index) }
}
