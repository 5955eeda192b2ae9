pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// One assistant in the wide table. A tap outside its box and its delete button opens it.
Item {
    id: row
    objectName: "chatAssistantRow" + index

    required property var cells
    required property int index
    required property ChatAssistantTable table
    // The headings' shares of the width, column by column.
    required property var shares

    signal opened(var entity)

    // The date above the time; "-" alone when there is no time.
    function lines(date: string, time: string): string {
        return time === "" ? date : date + "\n" + time
    }
    signal deleteRequested(var id, string title)

    height: Scaled.h(56)

    // The box, the delete button and the store count take their own taps.
    function over(item: Item, point: point): bool {
        return item.visible && item.contains(item.mapFromItem(row, point.x, point.y))
    }
    TapHandler {
        onTapped: (eventPoint, button) => {
            const at = eventPoint.position
            if (!row.over(first.tick, at) && !row.over(deleteButton, at) && !row.over(stores, at))
                row.opened(row.cells.entity)
        }
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: Scaled.w(8)
        AssistantTickCell {
            id: first
            width: row.width * row.shares[0]
            height: parent.height
            tickName: "chatAssistantRowTick"
            canTick: row.table.canWrite
            checked: row.cells.selected
            onToggled: ticked => row.table.setSelected(row.cells.id, ticked)
            title.objectName: "chatAssistantRowTitle"
            title.width: first.width - first.title.x
            title.maxLines: 1
            title.elide: Text.ElideRight
            title.text: row.cells.title
        }
        CustomText {
            objectName: "chatAssistantRowCreated"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width * row.shares[1]
            text: row.lines(row.cells.createdDate, row.cells.createdTime)
        }
        CustomText {
            objectName: "chatAssistantRowUpdated"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width * row.shares[2]
            text: row.lines(row.cells.updatedDate, row.cells.updatedTime)
        }
        Item {
            width: row.width * row.shares[3]
            height: parent.height
            ChatAssistantStores {
                id: stores
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Scaled.w(8)
                row: row.cells
                dashWhenNone: true
                maxNameWidth: parent.width - Scaled.w(32)
            }
        }
        CustomText {
            objectName: "chatAssistantRowAutoReply"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width * row.shares[4]
            text: row.cells.autoReply ? qsTrId("kit_yes") : qsTrId("assistant_no")
        }
        CustomText {
            objectName: "chatAssistantRowAssistOnly"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width * row.shares[5]
            text: row.cells.assistOnly ? qsTrId("kit_yes") : qsTrId("assistant_no")
        }
        SquareIconButton {
            id: deleteButton
            objectName: "chatAssistantRowDelete"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.table.canWrite && !row.cells.selected
            width: Scaled.r(30)
            height: width
            color: "transparent"
            icon: ImagesPath.url("assets/images/delete1.png")
            iconSize: Scaled.r(18)
            onTap: row.deleteRequested(row.cells.id, row.cells.rawTitle)
        }
    }
    CustomDivider { anchors.bottom: parent.bottom; width: parent.width }
}
