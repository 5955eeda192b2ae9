import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// One store of the table. The switch asks the holder for the other position; a tap anywhere
// else opens the store's re-authorisation.
Item {
    id: row
    objectName: "channelStoreRow" + index

    required property int index
    // The store record (its fields by name), as re-authorisation takes it.
    required property var modelData
    readonly property var store: row.modelData.toVariantMap()
    required property string channelIcon
    required property string connectedIcon
    required property string createdWibDate
    required property string createdTime

    property real storeWidth: 100
    property real otherWidth: 100
    property bool connectedColumn: false

    height: Scaled.h(64)

    signal authorize(var store)

    // Beneath the row's content, so the switch keeps its own taps.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.authorize(row.store)
        Rectangle { anchors.fill: parent; color: AppTheme.colors.hoverColor; visible: parent.containsMouse }
    }

    Row {
        x: Scaled.w(16)
        height: parent.height

        StoreNameCell {
            width: row.storeWidth
            height: parent.height
            icon.source: row.channelIcon
            icon.sharp: true
            icon.markName: "channelStoreBackOffice"
            icon.marked: row.store.isOmnichannel === true
            text: row.store.storeName ?? ""
            textName: "channelStoreName"
            lines: 2
        }

        Item {
            visible: row.connectedColumn
            width: row.otherWidth
            height: parent.height
            ConnectedStoreIcon {
                id: connectedIcon
                asset: row.connectedIcon
            }
            CustomText {
                objectName: "channelStoreConnected"
                anchors.left: connectedIcon.right
                anchors.leftMargin: row.connectedIcon !== "" ? Scaled.w(8) : 0
                anchors.right: parent.right
                anchors.rightMargin: Scaled.w(12)
                anchors.verticalCenter: parent.verticalCenter
                text: row.store.connectedStore?.storeName ?? "-"
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maxLines: 2
            }
        }

        Item {
            width: row.otherWidth
            height: parent.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(8)
                CustomToggle {
                    objectName: "channelStoreSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    value: row.store.isActive
                    onChanged: (value) => ChannelCubit.onChangeStatus(row.store.storeId, value)
                }
                CustomText {
                    objectName: "channelStoreActive"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.store.isActive === true ? qsTrId("channel_active") : qsTrId("channel_inactive")
                }
            }
        }

        Column {
            width: row.otherWidth
            anchors.verticalCenter: parent.verticalCenter
            CustomText { objectName: "channelStoreDate"; text: row.createdWibDate }
            CustomText {
                objectName: "channelStoreTime"
                text: row.createdTime
                color: ColorConstants.colorPrimaryGreyText
                fontSize: Scaled.sp(12)
            }
        }

        ChannelTableCell {
            objectName: "channelStoreGroup"
            width: row.otherWidth
            height: parent.height
            text: row.store.groupName ?? "-"
        }

        Item {
            width: row.otherWidth
            height: parent.height
            ChannelStatusChip {
                objectName: "channelStoreIntegration"
                anchors.verticalCenter: parent.verticalCenter
                troubled: row.store.isExpired !== false
                word: qsTrId("channel_status_normal")
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
