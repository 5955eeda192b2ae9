import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// A buyer's message, on the left: its attachment, its text and the footer ("SELLER CENTER - "
// for seller-centre messages, then the receive time).
Item {
    id: opposite
    objectName: "messageOpposite"

    // The thread row (ThreadRow).
    required property var row
    // Never wider than the thread beside the bubble's left margin and a margin on the right.
    readonly property real maxWidth: Math.min(LayoutScale.isMobile
        ? LayoutScale.windowWidth * 0.75
        : Scaled.w(LayoutScale.windowWidth > 1700 ? 800 : 600), Math.max(0, width - Scaled.w(48)))
    readonly property real padding: Scaled.w(12)
    readonly property real innerWidth: Math.max(content.implicitWidth, footer.implicitWidth)
    readonly property bool onLeft: row.contentOnLeft

    implicitHeight: box.height + Scaled.h(4)

    BubbleShape {
        id: box
        x: Scaled.w(16)
        width: Math.min(opposite.maxWidth, opposite.innerWidth + 2 * opposite.padding)
        height: column.implicitHeight + 2 * Scaled.h(8)
        color: opposite.row.isSticker ? "transparent" : ColorConstants.bubbleOppositeMessage
        sharpLeft: true

        Column {
            id: column
            x: opposite.padding
            y: Scaled.h(8)
            width: box.width - 2 * opposite.padding
            spacing: Scaled.h(2)

            Column {
                id: content
                x: opposite.onLeft ? 0 : column.width - width
                spacing: Scaled.h(4)
                MessageAttachmentPlaceholder { visible: opposite.row.hasAttachment }
                MessageText {
                    text: opposite.row.content
                    maxWidth: opposite.maxWidth - 2 * opposite.padding
                }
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
}
