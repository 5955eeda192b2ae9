pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The stickers of one marketplace by type: a tab per type (its first sticker as the icon) over
// a grid of that type's stickers. A tap sends a sticker at once; one without a picture cannot
// be sent.
Item {
    id: list
    objectName: "stickerChatList"

    // [{type, stickers: [sticker fields]}], as StickersState gives them.
    required property var groups
    required property StickerSending sending

    readonly property bool phone: LayoutScale.isMobile
    property int current: 0
    onGroupsChanged: current = 0

    // One tab per type, scrolling sideways; the icon is the type's first sticker.
    ListView {
        id: tabs
        objectName: "stickerTabs"
        width: parent.width
        height: list.phone ? Scaled.h(30) : Scaled.h(50)
        orientation: ListView.Horizontal
        clip: true
        model: list.groups
        delegate: Rectangle {
            id: tab
            required property var modelData
            required property int index
            objectName: "stickerTab" + index
            width: tabs.height
            height: tabs.height
            radius: Scaled.r(4)
            color: list.current === index ? AppTheme.colors.dividerColor : "transparent"
            CustomImage {
                anchors.centerIn: parent
                width: list.phone ? Scaled.r(26) : Scaled.r(40)
                height: width
                source: tab.modelData.stickers.length > 0 && tab.modelData.stickers[0].stickerUrl
                        ? tab.modelData.stickers[0].stickerUrl : null
                fillMode: Image.PreserveAspectFit
            }
            TapHandler { onTapped: list.current = tab.index }
        }
    }
    Rectangle {
        id: divider
        anchors.top: tabs.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
    GridView {
        id: grid
        objectName: "stickerGrid"
        anchors.top: divider.bottom
        anchors.topMargin: Scaled.h(8)
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        readonly property int columns: list.phone ? 5 : 10
        cellWidth: width / columns
        cellHeight: Scaled.r(60) + Scaled.h(16)
        model: ((list.groups || [])[list.current] || {}).stickers || []
        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            objectName: "stickerCell" + index
            width: grid.cellWidth
            height: grid.cellHeight
            CustomImage {
                anchors.centerIn: parent
                width: Scaled.r(60)
                height: Scaled.r(60)
                source: cell.modelData && cell.modelData.stickerUrl ? cell.modelData.stickerUrl : null
            }
            TapHandler {
                onTapped: list.sending.send(cell.modelData)
            }
        }
    }
}
