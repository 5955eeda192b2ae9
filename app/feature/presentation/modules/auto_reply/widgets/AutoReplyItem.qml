import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One responder on the phone list: the marketplace icon, the store and the active switch;
// the message in two lines; who made it and the delete button. A tap elsewhere opens it.
Rectangle {
    id: card

    property var channelId: 0
    property string storeName: ""
    property string content: ""
    property string createdBy: ""
    property bool isActive: false

    signal openRequested()
    signal deleteRequested()
    signal activeSwitched(bool active)

    implicitHeight: column.implicitHeight + 2 * Scaled.r(12)
    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor

    // The switch and the delete button take their own taps; the card's open skips them.
    function onControl(area: Item, x: real, y: real): bool {
        for (const control of [toggle, remove]) {
            const point = area.mapToItem(control, x, y)
            if (control.contains(point))
                return true
        }
        return false
    }

    MouseArea {
        id: opener
        anchors.fill: parent
        onClicked: mouse => {
            if (!card.onControl(opener, mouse.x, mouse.y))
                card.openRequested()
        }
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: Scaled.r(12)
        spacing: Scaled.h(8)
        Item {
            width: parent.width
            height: Scaled.h(24)
            CustomImage {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: icon.source !== ""
                width: visible ? Scaled.r(20) : 0
                height: Scaled.r(20)
                source: ImageKind.channelIcon(card.channelId)
            }
            CustomText {
                objectName: "autoReplyItemStore"
                anchors.left: icon.right
                anchors.leftMargin: icon.visible ? Scaled.w(8) : 0
                anchors.right: toggle.left
                anchors.rightMargin: Scaled.w(8)
                anchors.verticalCenter: parent.verticalCenter
                maxLines: 1
                font.weight: Font.Bold
                text: card.storeName
            }
            CustomToggle {
                id: toggle
                objectName: "autoReplyItemSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.w(36)
                height: Scaled.h(20)
                value: card.isActive
                onChanged: value => card.activeSwitched(value)
            }
        }
        CustomText {
            objectName: "autoReplyItemMessage"
            width: parent.width
            maxLines: 2
            wrapMode: Text.Wrap
            text: card.content
        }
        Item {
            width: parent.width
            height: Scaled.r(30)
            PillText {
                anchors.verticalCenter: parent.verticalCenter
                color: AppTheme.colors.primaryColorLight
                text: qsTrId("auto_reply_created_by_label") + " " + card.createdBy
                label.fontSize: Scaled.sp(11)
            }
            SquareIconButton {
                id: remove
                objectName: "autoReplyItemDelete"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(30)
                height: Scaled.r(30)
                radius: Scaled.r(15)
                color: AppTheme.colors.primaryColorLight
                iconSize: Scaled.r(16)
                icon: ImagesPath.url("assets/svg/ic_delete_acion.svg")
                onTap: card.deleteRequested()
            }
        }
    }
}
