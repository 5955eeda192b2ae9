pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The assistant's answer on the left with its time and "Assisted by AI" under it; while the
// answer is awaited, three moving dots.
Column {
    id: bubble

    property var message: ({})
    property real maxBubbleWidth: Scaled.w(240)
    readonly property bool typing: (message.status ?? "") === "typing"

    spacing: Scaled.h(4)

    Rectangle {
        objectName: "answerBubble"
        width: bubble.typing ? Scaled.w(64)
                             : Math.min(bubble.maxBubbleWidth,
                                        Math.max(measure.implicitWidth, Scaled.w(40))
                                        + 2 * Scaled.w(12))
        height: bubble.typing ? Scaled.h(36) : texts.implicitHeight + 2 * Scaled.h(8)
        radius: Scaled.r(16)
        color: ColorConstants.bubbleOppositeMessage
        Rectangle {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: Scaled.r(16)
            height: Scaled.r(16)
            radius: Scaled.r(4)
            color: parent.color
        }
        Row {
            objectName: "answerTyping"
            visible: bubble.typing
            anchors.centerIn: parent
            spacing: Scaled.w(4)
            Repeater {
                model: 3
                Rectangle {
                    id: dot
                    required property int index
                    width: Scaled.r(7)
                    height: width
                    radius: width / 2
                    color: ColorConstants.labelMessage
                    SequentialAnimation on opacity {
                        running: bubble.typing && bubble.visible
                        loops: Animation.Infinite
                        PauseAnimation { duration: dot.index * 150 }
                        NumberAnimation { from: 0.3; to: 1; duration: 300 }
                        NumberAnimation { from: 1; to: 0.3; duration: 300 }
                        PauseAnimation { duration: (2 - dot.index) * 150 }
                    }
                }
            }
        }
        Column {
            id: texts
            visible: !bubble.typing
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
                objectName: "answerBubbleText"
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
            Text {
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: bubble.message.time ?? ""
                color: ColorConstants.labelMessage
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(10)
            }
        }
    }
    Row {
        objectName: "answerAssisted"
        visible: !bubble.typing
        spacing: Scaled.w(4)
        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(12)
            height: width
            picture: ImagesPath.url("assets/svg/ic_ai_assistant.svg")
            tint: "#5675F6"
        }
        Text {
            textFormat: Text.PlainText
            text: qsTrId("assistant_assisted_by_ai")
            color: ColorConstants.colorPrimaryGreyText
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(10)
        }
    }
}
