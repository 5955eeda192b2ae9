import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// Its content opens a bubble below it on a tap: one ToolTipContent row per item of `items`
// ({ image, text }); 50 to 150 units high, scrolling beyond. A tap anywhere closes it.
Item {
    id: tip

    property var items: []
    default property alias content: holder.data
    readonly property bool opened: bubble.opened

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item { id: holder; anchors.fill: parent }
    MouseArea { anchors.fill: parent; onClicked: bubble.open() }

    Popup {
        id: bubble
        objectName: "toolTipBubble"
        y: tip.height
        padding: Scaled.r(8)
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        width: rows.implicitWidth + 2 * padding
        height: Math.max(Scaled.h(50), Math.min(rows.implicitHeight + 2 * padding, Scaled.h(150)))
        background: Rectangle { color: AppTheme.palette.tooltipFill; radius: Scaled.r(4) }

        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: rows.implicitHeight
            ScrollBar.vertical: CustomScrollbar {}

            Column {
                id: rows
                spacing: Scaled.r(6)
                Repeater {
                    model: tip.items
                    ToolTipContent {
                        required property var modelData
                        image: modelData.image ?? ""
                        text: modelData.text ?? ""
                    }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: bubble.close() }
        }
    }
}
