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
    // Long-pressable (phone list), or drawn selected with its copy chip (phone overlay).
    property bool selectable: false
    property bool selected: false
    signal longPressed()
    signal copyRequested()

    spacing: Scaled.h(4)

    Rectangle {
        objectName: "answerBubble"
        width: bubble.typing ? Scaled.w(64)
                             : Math.min(bubble.maxBubbleWidth,
                                        Math.max(measure.implicitWidth + Scaled.w(4), Scaled.w(40))
                                        + 2 * Scaled.w(12))
        height: bubble.typing ? Scaled.h(36) : texts.implicitHeight + 2 * Scaled.h(8)
        radius: Scaled.r(16)
        color: ColorConstants.bubbleOppositeMessage
        // Phones select a message by a long press; wide screens keep the text selectable.
        MouseArea {
            anchors.fill: parent
            enabled: bubble.selectable && !bubble.typing
            visible: enabled
            z: 1
            onPressAndHold: bubble.longPressed()
        }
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
    // Selected: the copy chip under the bubble.
    Rectangle {
        objectName: "bubbleCopy"
        visible: bubble.selected
        anchors.left: parent.left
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
    Row {
        objectName: "answerAssisted"
        visible: !bubble.typing && !bubble.selected
        spacing: Scaled.w(4)
        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(12)
            height: width
            picture: ImagesPath.url("assets/svg/ic_ai_assistant.svg")
            tint: AppTheme.palette.assistantIcon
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
