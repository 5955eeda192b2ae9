pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// One assistant as a phone card: title, modes, times, stores and delete. A tap opens it.
Rectangle {
    id: card
    objectName: "chatAssistantItem" + index

    required property var cells
    required property int index
    required property ChatAssistantTable table
    readonly property bool deleting: card.table.deletingIds.includes(card.cells.id)

    function timeText(date: string, time: string): string {
        return time === "" ? "-" : date + " " + time
    }

    signal opened(int id)
    signal deleteRequested(var id, string title)

    height: column.implicitHeight + 2 * Scaled.r(12)
    radius: Scaled.r(12)
    color: AppTheme.colors.surface

    // The delete button and the store count take their own taps.
    function over(item: Item, point: point): bool {
        return item.visible && item.contains(item.mapFromItem(card, point.x, point.y))
    }
    TapHandler {
        onTapped: (eventPoint, button) => {
            if (!card.over(deleteButton, eventPoint.position) && !card.over(chip, eventPoint.position))
                card.opened(card.cells.id)
        }
    }

    component Mode: Row {
        id: mode
        property string label: ""
        property bool on: false
        width: card.width / 2 - Scaled.r(12)
        spacing: Scaled.w(4)
        TintedImage {
            width: Scaled.r(14); height: width
            picture: ImagesPath.url("assets/images/bx_message-detail_uselected.svg")
        }
        CustomText {
            fontSize: Scaled.sp(12)
            text: mode.label + " : " + (mode.on ? qsTrId("kit_yes") : qsTrId("assistant_no"))
        }
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: Scaled.r(12)
        spacing: Scaled.h(8)
        Row {
            width: parent.width
            spacing: Scaled.w(8)
            TintedImage {
                width: Scaled.r(20); height: width
                picture: ImagesPath.url("assets/svg/ic_ai_assistant_purple.svg")
            }
            CustomText {
                objectName: "chatAssistantItemTitle"
                width: parent.width - Scaled.r(28)
                maxLines: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                fontSize: Scaled.sp(14)
                text: card.cells.title
            }
        }
        CustomDivider { kind: CustomDivider.Soft; width: parent.width }
        Row {
            Mode { objectName: "chatAssistantItemAutoReply"; label: "Auto Reply"; on: card.cells.autoReply }
            Mode { objectName: "chatAssistantItemAssistOnly"; label: "Assist Only"; on: card.cells.assistOnly }
        }
        CustomText {
            objectName: "chatAssistantItemTimes"
            fontSize: Scaled.sp(10)
            color: ColorConstants.colorPrimaryGreyText
            text: card.timeText(card.cells.createdDate, card.cells.createdTime) + "   \u00B7   "
                  + card.timeText(card.cells.updatedDate, card.cells.updatedTime)
        }
        Item {
            width: parent.width
            height: Scaled.r(32)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: card.cells.storeCount > 0
                width: chip.implicitWidth + Scaled.w(12)
                height: Scaled.h(22)
                radius: height / 2
                color: AppTheme.palette.successFaint
                ChatAssistantStores {
                    id: chip
                    anchors.centerIn: parent
                    row: card.cells
                    fontSize: Scaled.sp(9)
                }
            }
            DeleteButton {
                id: deleteButton
                objectName: "chatAssistantItemDelete"
                anchors.right: parent.right
                visible: card.table.canWrite
                tint: card.deleting ? AppTheme.colors.disabledColor : AppTheme.colors.iconColor
                onTap: card.deleteRequested(card.cells.id, card.cells.rawTitle)
            }
        }
    }
}
