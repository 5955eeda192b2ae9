import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The reply as it will look once sent: a bubble on the seller's side with the image (when
// there is one), the text and the current time with the read mark. The wide look has
// corners of 8 with a square bottom-right one and no line limit; the narrow one corners of
// 16 (4 at the bottom right), at most 20 lines, the time before the mark.
Rectangle {
    id: bubble
    objectName: "quickReplyPreviewBubble"

    property string content: ""
    property string imagePath: ""
    property bool narrow: false
    readonly property real cornerRadius: narrow ? Scaled.r(16) : Scaled.r(8)

    implicitHeight: column.implicitHeight + 2 * Scaled.r(10)
    radius: cornerRadius
    color: ColorConstants.bubbleUserMessage

    // The square or small bottom-right corner.
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: bubble.cornerRadius
        height: bubble.cornerRadius
        radius: bubble.narrow ? Scaled.r(4) : 0
        color: bubble.color
    }
    Column {
        id: column
        anchors.fill: parent
        anchors.margins: Scaled.r(10)
        spacing: Scaled.h(6)
        CustomImage {
            objectName: "quickReplyPreviewImage"
            visible: bubble.imagePath !== ""
            width: Scaled.r(80)
            height: Scaled.r(80)
            localFile: bubble.imagePath
        }
        Text {
            objectName: "quickReplyPreviewText"
            width: parent.width
            text: bubble.content
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: bubble.narrow ? 20 : 100000
            elide: Text.ElideRight
            color: AppTheme.palette.strongText
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
        }
        Row {
            anchors.right: parent.right
            spacing: Scaled.w(4)
            layoutDirection: bubble.narrow ? Qt.LeftToRight : Qt.RightToLeft
            CustomText {
                objectName: "quickReplyPreviewTime"
                text: QuickReplyFields.currentTime()
                fontSize: Scaled.sp(11)
                color: AppTheme.palette.secondaryText
            }
            CustomImage {
                width: bubble.narrow ? Scaled.r(14) : Scaled.r(8)
                height: width
                source: "assets/svg/ic_check_chats.svg"
            }
        }
    }
}
