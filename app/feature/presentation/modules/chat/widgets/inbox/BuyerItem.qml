import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// One conversation of the list: avatar with its sentiment badge; name, tag and time; the
// last message with its marks and, on desktop hover, the conversation actions entry;
// channel, store and the status badge. A tap opens the conversation (on a phone as a page of
// its own, or closes the actions overlay while it is open), or in the read-all selection
// ticks a conversation with unread messages. On a phone a long press opens the actions
// overlay, and every row stands raised while it is open.
Rectangle {
    id: row

    required property int index
    required property var modelData
    required property bool selected
    // The phone overlay's copy of the row sits on this colour.
    property color background: "transparent"

    readonly property bool phone: LayoutScale.isMobile
    // The overlay's copy may outlive its record for a moment.
    readonly property double buyerKey: modelData ? modelData.buyerId : -1
    readonly property buyerItemView view: InboxRules.rowView(modelData)
    readonly property bool readSelecting: SelectionBuyerCubit.state.selecting
    readonly property bool ticked: readSelecting && SelectionBuyerCubit.state.isSelected(buyerKey)
    readonly property bool raised: phone && BuyersCubit.state.activeStage === 1

    objectName: "buyerItem" + index
    // The list keeps rows that scroll out for the ones scrolling in: a kept row's menu
    // closes (it would act on the next conversation), and a row shown again starts as a
    // new one.
    ListView.onPooled: actionsEntry.closeMenu()
    ListView.onReused: {
        avatar.replay()
        // The view asks for the next page as it makes the last row, not as it reuses one.
        if (index === BuyersCubit.rows.count - 1)
            BuyersCubit.rows.fetchMoreAtEnd()
    }
    // At least 65; more where the text is larger than the row's scale (phones).
    implicitHeight: Math.max(Scaled.h(65), lines.implicitHeight + Scaled.h(12))
    radius: phone ? 0 : Scaled.r(8)
    color: phone ? background
                 : selected ? AppTheme.colors.highlightColor
                            : hover.hovered ? AppTheme.colors.hoverColor : "transparent"

    // The raised look while the phone overlay is open: a soft shadow under the row.
    Rectangle {
        z: -1
        visible: row.raised
        x: 0
        y: Scaled.h(2)
        width: row.width
        height: row.height
        color: AppTheme.palette.shadowFaint
    }
    Rectangle {
        visible: row.phone
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: AppTheme.dark ? 0.2 : 1
        color: AppTheme.colors.dividerColor
    }

    HoverHandler { id: hover; enabled: !row.phone }
    // A mouse area, not a tap handler: pop-ups, sheets and overlays above the list take
    // their own taps, and none of them may reach the row under them.
    MouseArea {
        objectName: "buyerItemTap"
        anchors.fill: parent
        onPressed: if (row.phone) row.forceActiveFocus()
        onClicked: {
            if (row.readSelecting) {
                if (row.view.hasUnread)
                    BuyerListDriver.selectForRead(row.buyerKey, !row.ticked)
            } else if (row.phone) {
                BuyerListDriver.openOnPhone(row.buyerKey)
            } else {
                BuyerListDriver.select(row.buyerKey)
            }
        }
        // Taken only on phones; on desktop a long press is a plain click.
        onPressAndHold: (mouse) => {
            if (row.phone)
                BuyerListDriver.holdOnPhone(row.buyerKey)
            else
                mouse.accepted = false
        }
    }

    // Made only while conversations are picked for reading: most of the time no row has one.
    Loader {
        id: tick
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        active: row.readSelecting
        width: active ? implicitWidth : 0
        sourceComponent: CheckBox {}
    }
    Binding { target: tick.item; property: "objectName"; value: "buyerItemCheck" + row.index }
    Binding { target: tick.item; property: "enabled"; value: row.view.hasUnread }
    Binding { target: tick.item; property: "checked"; value: row.ticked }
    Connections {
        target: tick.item
        ignoreUnknownSignals: true
        function onToggled() { BuyerListDriver.selectForRead(row.buyerKey, !row.ticked) }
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
        id: lines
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
                buyerId: row.buyerKey
                visible: !row.phone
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
