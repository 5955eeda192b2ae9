pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// A buyer's message, on the left: its attachment, its text and the footer ("SELLER CENTER - "
// for seller-centre messages, then the receive time). On a phone a long press selects it for
// actions; selected (drawn in the overlay) it offers Copy under the bubble.
Item {
    id: opposite
    objectName: "messageOpposite"

    // The thread row (ThreadRow).
    required property var row
    // The open conversation's marketplace, for the attachments that depend on it.
    property real channelId: -1
    // Drawn in the overlay of the message acted on, not in the thread.
    property bool selected: false

    // Copy of the selected message's text.
    signal copyRequested()
    // Never wider than the thread beside the bubble's left margin and a margin on the right.
    readonly property real maxWidth: Math.min(LayoutScale.isMobile
        ? LayoutScale.windowWidth * 0.75
        : Scaled.w(LayoutScale.windowWidth > 1700 ? 800 : 600), Math.max(0, width - Scaled.w(48)))
    readonly property bool onLeft: row.contentOnLeft

    readonly property bool showCopy: selected && row.content !== "" && LayoutScale.isMobile

    implicitHeight: box.height + (showCopy ? copy.height + Scaled.h(6) : 0) + Scaled.h(4)

    MessageBubble {
        id: box
        objectName: "messageOppositeBox"
        x: Scaled.w(16)
        row: opposite.row
        channelId: opposite.channelId
        maxWidth: opposite.maxWidth
        fill: ColorConstants.bubbleOppositeMessage
        footerWidth: footer.implicitWidth
        contentOnLeft: opposite.onLeft
        sharpLeft: true
        pressName: "messageOppositePress"
        pressEnabled: LayoutScale.isMobile && !opposite.selected && !opposite.row.isSticker

        CustomText {
            id: footer
            objectName: "messageOppositeFooter"
            x: opposite.onLeft ? 0 : parent.width - width
            fontSize: Scaled.sp(10)
            color: ColorConstants.labelMessage
            text: (opposite.row.sellerCenter
                   ? qsTrId("thread_seller_center").toUpperCase() + " - " : "")
                  + opposite.row.timeText
        }
    }
    Column {
        id: copy
        anchors.top: box.bottom
        anchors.topMargin: Scaled.h(6)
        x: box.x
        Repeater {
            model: opposite.showCopy ? 1 : 0
            delegate: Rectangle {
                objectName: "messageCopyChip"
                width: copyLabel.implicitWidth + 2 * Scaled.w(14)
                height: copyLabel.implicitHeight + 2 * Scaled.h(6)
                radius: height / 2
                color: AppTheme.colors.cardColor
                border.color: AppTheme.colors.dividerColor

                CustomText {
                    id: copyLabel
                    anchors.centerIn: parent
                    fontSize: Scaled.sp(12)
                    text: qsTrId("thread_copy")
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: opposite.copyRequested()
                }
            }
        }
    }
}
