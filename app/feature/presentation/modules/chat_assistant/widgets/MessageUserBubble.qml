import QtQuick
import Pelnari.Core

// The seller's test question on the right: the text, then "sending" or the delivery mark
// and the time; a failed question has its failure text in a box under it.
Column {
    id: bubble

    property var message: ({})
    property real maxBubbleWidth: Scaled.w(240)
    // Long-pressable (phone list), or drawn selected with its copy chip (phone overlay).
    property bool selectable: false
    property bool selected: false
    signal longPressed()
    signal copyRequested()

    spacing: Scaled.h(4)

    AssistantBubbleBox {
        objectName: "userBubble"
        textName: "userBubbleText"
        anchors.right: parent.right
        fromRight: true
        text: bubble.message.content ?? ""
        maxWidth: bubble.maxBubbleWidth
        minTextWidth: status.implicitWidth
        pressable: bubble.selectable
        color: ColorConstants.bubbleUserMessage
        onLongPressed: bubble.longPressed()

        Row {
            id: status
            anchors.right: parent.right
            spacing: Scaled.w(4)
            readonly property string kind: bubble.message.status ?? ""
            Text {
                objectName: "userBubbleSending"
                visible: status.kind === "sending"
                textFormat: Text.PlainText
                text: qsTrId("thread_sending")
                color: ColorConstants.labelMessage
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(10)
            }
            Image {
                objectName: "userBubbleMark"
                visible: status.kind !== "sending" && source !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(12)
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: status.kind === "read" ? ImagesPath.url("assets/svg/ic_check_chats.svg")
                        : status.kind === "delivered"
                          ? ImagesPath.url("assets/svg/ic_checklist_delivered.svg")
                        : status.kind === "failed" ? ImagesPath.url("assets/svg/ic_close_red.svg")
                        : ""
            }
            Text {
                visible: status.kind !== "sending"
                textFormat: Text.PlainText
                text: bubble.message.time ?? ""
                color: ColorConstants.labelMessage
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(10)
            }
        }
    }
    // Selected: the copy chip under the bubble.
    AssistantCopyChip {
        visible: bubble.selected
        anchors.right: parent.right
        onClicked: bubble.copyRequested()
    }
    Rectangle {
        objectName: "userBubbleFailure"
        visible: (bubble.message.status ?? "") === "failed" && !bubble.selected
        width: bubble.width
        height: failure.implicitHeight + 2 * Scaled.h(6)
        radius: Scaled.r(8)
        color: AppTheme.palette.errorBubble
        Text {
            id: failure
            objectName: "userBubbleFailureText"
            anchors.centerIn: parent
            width: parent.width - 2 * Scaled.w(8)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: bubble.message.errorMessage ?? ""
            color: AppTheme.colors.error
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }
}
