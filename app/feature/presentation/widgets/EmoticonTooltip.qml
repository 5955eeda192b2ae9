import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The compact emoji picker of form fields: an emoji icon that opens and closes a 9-column
// picker in a bubble beside it. The rest of the screen stays usable while it is open.
Item {
    id: tooltip

    property Item field: null
    // Open state; the caller may set it too.
    property bool open: false

    signal emojiSelected(string emoji)

    implicitWidth: Scaled.r(24)
    implicitHeight: Scaled.r(24)

    Text {
        id: icon
        objectName: "emoticonTooltipIcon"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: "\u{1F642}"
        font.family: EmojiCatalog.fontFamily
        font.pixelSize: Scaled.r(20)
        color: AppTheme.colors.iconColor
    }
    HoverHandler { id: hover }
    MouseArea { anchors.fill: parent; onClicked: tooltip.open = !tooltip.open }
    ToolTip.visible: hover.hovered && !tooltip.open
    ToolTip.text: qsTrId("emoji_tooltip")

    Popup {
        objectName: "emoticonBubble"
        visible: tooltip.open
        x: tooltip.width - width
        y: tooltip.height + Scaled.h(4)
        width: Scaled.h(300)
        height: Scaled.h(200)
        padding: Scaled.r(4)
        modal: false
        closePolicy: Popup.NoAutoClose
        onClosed: tooltip.open = false
        background: Rectangle {
            color: AppTheme.colors.surface
            radius: Scaled.r(8)
            border.color: Qt.rgba(0, 0, 0, 0.1)
        }
        contentItem: EmoticonPicker {
            objectName: "emoticonTooltipPicker"
            field: tooltip.field
            columns: 9
            onEmojiSelected: emoji => tooltip.emojiSelected(emoji)
        }
    }
}
