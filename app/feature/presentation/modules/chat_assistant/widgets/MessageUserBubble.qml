import QtQuick
import Pelnari.Core

// The seller's test question on the right: the text, then "sending" or the delivery mark
// and the time; a failed question has its failure text in a box under it.
Column {
    id: bubble

    property var message: ({})
    property real maxBubbleWidth: Scaled.w(240)

    spacing: Scaled.h(4)

    Rectangle {
        objectName: "userBubble"
        anchors.right: parent.right
        width: Math.min(bubble.maxBubbleWidth,
                        Math.max(measure.implicitWidth, status.implicitWidth) + 2 * Scaled.w(12))
        height: texts.implicitHeight + 2 * Scaled.h(8)
        radius: Scaled.r(16)
        color: ColorConstants.bubbleUserMessage
        // The bottom-right corner is nearly square.
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: Scaled.r(16)
            height: Scaled.r(16)
            radius: Scaled.r(4)
            color: parent.color
        }
        Column {
            id: texts
            x: Scaled.w(12)
            y: Scaled.h(8)
            width: parent.width - 2 * Scaled.w(12)
            spacing: Scaled.h(2)
            // The text's width on one line, which the bubble follows up to its maximum.
            Text {
                id: measure
                visible: false
                textFormat: Text.PlainText
                text: content.text
                font: content.font
            }
            TextEdit {
                id: content
                objectName: "userBubbleText"
                width: parent.width
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                text: bubble.message.content ?? ""
                color: AppTheme.textTheme.bodyMedium.color
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(12)
            }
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
    }
    Rectangle {
        objectName: "userBubbleFailure"
        visible: (bubble.message.status ?? "") === "failed"
        width: bubble.width
        height: failure.implicitHeight + 2 * Scaled.h(6)
        radius: Scaled.r(8)
        color: AppTheme.dark ? "#3A2A2A" : "#FDECEC"
        Text {
            id: failure
            objectName: "userBubbleFailureText"
            anchors.centerIn: parent
            width: parent.width - 2 * Scaled.w(8)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: bubble.message.errorMessage ?? ""
            color: "#DF4D4D"
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }
}
