import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One message of a test chat. The assistant's answer stands on the left with its time and
// "Assisted by AI" under it, three moving dots while it is awaited. The seller's question
// stands on the right with "sending" or its delivery mark and its time; a failed question
// has its failure text in a box under it.
Column {
    id: entry

    required property var message
    required property real maxBubbleWidth
    // Long-pressable (phone list), or drawn selected with its copy chip (phone overlay).
    property bool selectable: false
    property bool selected: false
    readonly property bool answer: message.answer ?? false
    readonly property string status: message.status ?? ""
    readonly property bool typing: answer && status === "typing"

    signal longPressed()
    signal copyRequested()

    spacing: Scaled.h(4)

    AssistantBubbleBox {
        objectName: entry.answer ? "answerBubble" : "userBubble"
        textName: entry.answer ? "answerBubbleText" : "userBubbleText"
        x: entry.answer ? 0 : entry.width - width
        fromRight: !entry.answer
        text: entry.message.content ?? ""
        maxWidth: entry.maxBubbleWidth
        minTextWidth: entry.answer ? Scaled.w(40) : footer.implicitWidth
        pressable: entry.selectable
        waiting: entry.typing
        color: entry.answer ? ColorConstants.bubbleOppositeMessage : ColorConstants.bubbleUserMessage
        onLongPressed: entry.longPressed()

        // An answer shows only its time.
        Row {
            id: footer
            anchors.right: parent.right
            spacing: Scaled.w(4)
            readonly property string kind: entry.answer ? "" : entry.status
            Text {
                objectName: "userBubbleSending"
                visible: footer.kind === "sending"
                textFormat: Text.PlainText
                text: qsTrId("thread_sending")
                color: ColorConstants.labelMessage
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(10)
            }
            Image {
                objectName: "userBubbleMark"
                visible: footer.kind !== "sending" && source !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(12)
                height: width
                sourceSize.width: width
                sourceSize.height: height
                source: footer.kind === "read" ? ImagesPath.url("assets/svg/ic_check_chats.svg")
                        : footer.kind === "delivered"
                          ? ImagesPath.url("assets/svg/ic_checklist_delivered.svg")
                        : footer.kind === "failed" ? ImagesPath.url("assets/svg/ic_close_red.svg")
                        : ""
            }
            Text {
                visible: footer.kind !== "sending"
                textFormat: Text.PlainText
                text: entry.message.time ?? ""
                color: ColorConstants.labelMessage
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(10)
            }
        }
    }
    // Selected: the copy chip under the bubble.
    AssistantCopyChip {
        visible: entry.selected
        x: entry.answer ? 0 : entry.width - width
        onClicked: entry.copyRequested()
    }
    IconText {
        objectName: "answerAssisted"
        visible: entry.answer && !entry.typing && !entry.selected
        spacing: Scaled.w(4)
        icon: ImagesPath.url("assets/svg/ic_ai_assistant.svg")
        iconSize: Scaled.r(12)
        tint: AppTheme.palette.assistantIcon
        text: qsTrId("assistant_assisted_by_ai")
        fontSize: Scaled.sp(10)
        color: ColorConstants.colorPrimaryGreyText
    }
    Rectangle {
        objectName: "userBubbleFailure"
        visible: !entry.answer && entry.status === "failed" && !entry.selected
        width: entry.width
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
            text: entry.message.errorMessage ?? ""
            color: AppTheme.colors.error
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }
}
