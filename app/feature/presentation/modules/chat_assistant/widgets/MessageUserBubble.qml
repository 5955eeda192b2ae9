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

    Rectangle {
        objectName: "userBubble"
        anchors.right: parent.right
        width: Math.min(bubble.maxBubbleWidth,
                        Math.max(measure.implicitWidth + Scaled.w(4), status.implicitWidth)
                        + 2 * Scaled.w(12))
        height: texts.implicitHeight + 2 * Scaled.h(8)
        radius: Scaled.r(16)
        color: ColorConstants.bubbleUserMessage
        // Phones select a message by a long press; wide screens keep the text selectable.
        MouseArea {
            anchors.fill: parent
            enabled: bubble.selectable
            visible: enabled
            z: 1
            onPressAndHold: bubble.longPressed()
        }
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
    // Selected: the copy chip under the bubble.
    Rectangle {
        objectName: "bubbleCopy"
        visible: bubble.selected
        anchors.right: parent.right
        width: copyText.implicitWidth + 2 * Scaled.w(12)
        height: Scaled.h(28)
        radius: Scaled.r(8)
        color: AppTheme.colors.scaffoldBackgroundColor
        border.width: 1
        border.color: AppTheme.colors.dividerColor
        Text {
            id: copyText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: qsTrId("thread_copy")
            color: AppTheme.textTheme.bodyMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: bubble.copyRequested()
        }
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
