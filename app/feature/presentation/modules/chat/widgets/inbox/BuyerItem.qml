import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// One conversation of the desktop list: avatar with its sentiment badge; name, tag and time;
// the last message with its marks and, on hover, the conversation actions entry; channel,
// store and the status badge. A tap opens the conversation, or in the read-all selection
// ticks a conversation with unread messages.
Rectangle {
    id: row

    required property int index
    required property var modelData
    required property bool selected

    readonly property buyerItemView view: InboxRules.rowView(modelData)
    readonly property bool readSelecting: SelectionBuyerCubit.state.selecting
    readonly property bool ticked: readSelecting && SelectionBuyerCubit.state.isSelected(modelData.buyerId)

    objectName: "buyerItem" + index
    implicitHeight: Scaled.h(65)
    radius: Scaled.r(8)
    color: selected ? AppTheme.colors.highlightColor
                    : hover.hovered ? AppTheme.colors.hoverColor : "transparent"

    HoverHandler { id: hover }
    TapHandler {
        onTapped: {
            if (!row.readSelecting)
                BuyerListDriver.select(row.modelData.buyerId)
            else if (row.view.hasUnread)
                BuyerListDriver.selectForRead(row.modelData.buyerId, !row.ticked)
        }
    }

    CheckBox {
        id: tick
        objectName: "buyerItemCheck" + row.index
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: row.readSelecting
        width: visible ? implicitWidth : 0
        enabled: row.view.hasUnread
        checked: row.ticked
        onToggled: BuyerListDriver.selectForRead(row.modelData.buyerId, checked)
    }

    BuyerProfileImage {
        id: avatar
        objectName: "buyerItemAvatar"
        anchors.left: tick.right
        anchors.leftMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        view: row.view
    }

    Column {
        anchors.left: avatar.right
        anchors.leftMargin: Scaled.w(10)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(3)

        Item {
            width: parent.width
            height: name.implicitHeight

            CustomText {
                id: name
                objectName: "buyerItemName"
                anchors.left: parent.left
                width: Math.min(implicitWidth, parent.width - time.implicitWidth - chip.width - Scaled.w(12))
                text: row.view.name
                fontSize: Scaled.sp(13)
                font.weight: Font.DemiBold
                color: AppTheme.textTheme.bodyMedium.color
            }
            TagClip {
                id: chip
                objectName: "buyerItemTag"
                anchors.left: name.right
                anchors.leftMargin: Scaled.w(6)
                anchors.verticalCenter: name.verticalCenter
                visible: row.view.hasTag
                width: visible ? implicitWidth : 0
                text: row.view.tagLabel
                color: row.view.tagColor
                ink: row.view.tagInk
            }
            CustomText {
                id: time
                objectName: "buyerItemTime"
                anchors.right: parent.right
                anchors.verticalCenter: name.verticalCenter
                text: row.view.time
                fontSize: Scaled.sp(11)
                color: AppTheme.colors.hintColor
            }
        }

        Item {
            width: parent.width
            height: Math.max(message.implicitHeight, Scaled.r(16))

            LastMessageIconContent {
                id: marks
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                view: row.view
            }
            CustomText {
                id: message
                objectName: "buyerItemMessage"
                anchors.left: marks.right
                anchors.right: actionsEntry.visible ? actionsEntry.left : parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.view.lastMessage
                maxLines: 1
                fontSize: Scaled.sp(12)
                color: AppTheme.colors.hintColor
            }
            ActionsBuyerButton {
                id: actionsEntry
                objectName: "actionsBuyerButton" + row.index
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                buyerId: row.modelData.buyerId
                alwaysShow: row.view.actionsShown && hover.hovered
            }
        }

        Item {
            width: parent.width
            height: Math.max(store.implicitHeight, Scaled.r(16))

            CustomImage {
                id: channel
                objectName: "buyerItemChannel"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(14)
                height: width
                fillMode: Image.PreserveAspectFit
                source: row.view.channelIcon
            }
            CustomText {
                id: store
                objectName: "buyerItemStore"
                anchors.left: channel.right
                anchors.leftMargin: Scaled.w(4)
                anchors.right: badge.left
                anchors.rightMargin: Scaled.w(6)
                anchors.verticalCenter: parent.verticalCenter
                text: row.view.storeName
                fontSize: Scaled.sp(11)
                color: AppTheme.colors.hintColor
            }
            BuyerStatusBadge {
                id: badge
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                view: row.view
            }
        }
    }
}
