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
    readonly property real padding: Scaled.w(12)
    readonly property real innerWidth: Math.max(content.implicitWidth, footer.implicitWidth)
    readonly property bool onLeft: row.contentOnLeft

    readonly property bool showCopy: selected && row.content !== "" && LayoutScale.isMobile

    implicitHeight: box.height + (showCopy ? copy.height + Scaled.h(6) : 0) + Scaled.h(4)

    BubbleShape {
        id: box
        objectName: "messageOppositeBox"
        x: Scaled.w(16)
        width: Math.min(opposite.maxWidth, opposite.innerWidth + 2 * opposite.padding)
        height: column.implicitHeight + 2 * Scaled.h(8)
        color: opposite.row.isSticker ? "transparent" : ColorConstants.bubbleOppositeMessage
        sharpLeft: true

        // A handler, not an item: the text and previews inside keep their own presses.
        TapHandler {
            objectName: "messageOppositePress"
            enabled: LayoutScale.isMobile && !opposite.selected && !opposite.row.isSticker
            onLongPressed: MessageActivityCubit.updateMessageActivity(1, opposite.row.message)
        }
        Column {
            id: column
            x: opposite.padding
            y: Scaled.h(8)
            width: box.width - 2 * opposite.padding
            spacing: Scaled.h(2)

            MessageBubbleContent {
                id: content
                x: opposite.onLeft ? 0 : column.width - width
                row: opposite.row
                channelId: opposite.channelId
                maxWidth: opposite.maxWidth - 2 * opposite.padding
            }
            CustomText {
                id: footer
                objectName: "messageOppositeFooter"
                x: opposite.onLeft ? 0 : column.width - width
                fontSize: Scaled.sp(10)
                color: ColorConstants.labelMessage
                text: (opposite.row.sellerCenter
                       ? qsTrId("thread_seller_center").toUpperCase() + " - " : "")
                      + opposite.row.timeText
            }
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
