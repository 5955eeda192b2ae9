pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The preview conversation in its own order: a date chip before the first message of each
// day, the seller's questions on the right, the assistant's answers on the left. 100 units
// stay free below the last message, clear of the Regenerate button.
ListView {
    id: list
    objectName: "aiMessageList"

    property var rows: []
    property bool phone: false
    signal selected(var message)

    // Scrolls to the current end in 300 ms.
    function followEnd(easing: int) {
        scroll.easing.type = easing
        follow.restart()
    }
    // Once the new rows are laid out.
    Timer {
        id: follow
        interval: 0
        onTriggered: {
            scroll.stop()
            scroll.to = Math.max(list.originY, list.originY + list.contentHeight - list.height)
            scroll.start()
        }
    }

    clip: true
    model: rows
    spacing: Scaled.h(8)
    topMargin: Scaled.h(12)
    bottomMargin: Scaled.h(100)
    leftMargin: Scaled.w(12)
    rightMargin: Scaled.w(12)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: CustomScrollbar {}

    NumberAnimation {
        id: scroll
        target: list
        property: "contentY"
        duration: 300
    }

    delegate: Column {
        id: entry
        required property var modelData
        required property int index
        objectName: "aiMessage" + index
        width: list.width - list.leftMargin - list.rightMargin
        spacing: Scaled.h(8)

        Rectangle {
            objectName: "aiMessageDay"
            visible: entry.modelData.dayTitle !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: dayText.implicitWidth + 2 * Scaled.w(12)
            height: Scaled.h(24)
            radius: height / 2
            color: AppTheme.colors.scaffoldBackgroundColor
            border.width: 1
            border.color: AppTheme.colors.dividerColor
            CustomText {
                id: dayText
                anchors.centerIn: parent
                text: entry.modelData.dayTitle
                fontSize: Scaled.sp(10)
            }
        }
        AssistantMessageBubble {
            width: entry.width
            message: entry.modelData
            selectable: list.phone
            onLongPressed: list.selected(entry.modelData)
            maxBubbleWidth: list.phone ? list.width * 0.75 : Scaled.w(240)
        }
    }
}
