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

    AssistantBubbleBox {
        objectName: "answerBubble"
        textName: "answerBubbleText"
        fromRight: false
        text: bubble.message.content ?? ""
        maxWidth: bubble.maxBubbleWidth
        minTextWidth: Scaled.w(40)
        pressable: bubble.selectable
        waiting: bubble.typing
        color: ColorConstants.bubbleOppositeMessage
        onLongPressed: bubble.longPressed()

        Text {
            anchors.right: parent.right
            textFormat: Text.PlainText
            text: bubble.message.time ?? ""
            color: ColorConstants.labelMessage
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(10)
        }
    }
    // Selected: the copy chip under the bubble.
    AssistantCopyChip {
        visible: bubble.selected
        anchors.left: parent.left
        onClicked: bubble.copyRequested()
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
