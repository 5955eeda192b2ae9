import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// One store on phones: its marketplace icon with the back-office mark, the name and the
// switch; the connected store; the agent group; when it was made and whether it is troubled.
// The switch asks the holder for the other position; a tap anywhere else opens the store's
// re-authorisation.
ChannelCard {
    id: card
    objectName: "storeItem" + index

    required property int index
    // The store record (its fields by name), as re-authorisation takes it.
    required property var modelData
    readonly property var store: card.modelData.toVariantMap()
    required property string channelIcon
    required property string connectedIcon
    required property string createdDate
    required property string createdClock

    signal authorize(var store)

    spacing: Scaled.w(14)
    height: column.implicitHeight + 2 * Scaled.h(12)

    onTapped: card.authorize(card.store)

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: Scaled.h(8)

        Item {
            width: parent.width
            height: Math.max(icon.height, toggle.height)
            StoreMarkedIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                source: card.channelIcon
                markName: "storeItemBackOffice"
                marked: card.store.isOmnichannel === true
            }
            CustomText {
                objectName: "storeItemName"
                anchors.left: icon.right
                anchors.leftMargin: Scaled.w(10)
                anchors.right: toggle.left
                anchors.rightMargin: Scaled.w(10)
                anchors.verticalCenter: parent.verticalCenter
                text: card.store.storeName ?? ""
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maxLines: 1
            }
            CustomToggle {
                id: toggle
                objectName: "storeItemSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                value: card.store.isActive
                onChanged: (value) => ChannelCubit.onChangeStatus(card.store.storeId ?? 0, value)
            }
        }

        Row {
            visible: card.store.connectedStore !== null && card.store.connectedStore !== undefined
            width: parent.width
            spacing: Scaled.w(8)
            StoreItemGlyph { anchors.verticalCenter: parent.verticalCenter; kind: StoreItemGlyph.Cable }
            ConnectedStoreIcon {
                asset: card.connectedIcon
                size: Scaled.r(18)
            }
            CustomText {
                objectName: "storeItemConnected"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Scaled.r(50)
                text: card.store.connectedStore?.storeName ?? "-"
                elide: Text.ElideRight
                maxLines: 1
            }
        }

        Row {
            width: parent.width
            spacing: Scaled.w(8)
            TintedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(14)
                height: width
                picture: ImagesPath.url("assets/svg/ic_user.svg")
                tint: AppTheme.colors.iconColor
            }
            CustomText {
                objectName: "storeItemGroup"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Scaled.r(30)
                text: card.store.groupName ?? "-"
                color: ColorConstants.colorPrimaryGreyText
                elide: Text.ElideRight
                maxLines: 1
            }
        }

        Item {
            width: parent.width
            height: Math.max(when.height, chip.height)
            Row {
                id: when
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3 * Scaled.w(6)
                StoreGlyphText {
                    kind: StoreItemGlyph.Calendar
                    text: card.createdDate
                    textName: "storeItemDate"
                }
                StoreGlyphText {
                    kind: StoreItemGlyph.Clock
                    text: card.createdClock
                    textName: "storeItemTime"
                }
            }
            ChannelStatusChip {
                id: chip
                objectName: "storeItemStatus"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: card.store.isExpired === true || card.store.isExpired === false
                troubled: card.store.isExpired === true
                word: qsTrId("channel_status_normal")
            }
        }
    }
}
