import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One back-office store: its marketplace icon with the back-office mark, its name and whether
// it is active or troubled. Only a store that is not expired can be connected.
Item {
    id: row
    objectName: "omnichannelRow" + index

    required property int index
    required property var storeId
    required property var storeName
    required property var channelName
    required property var channelId
    required property var isExpired
    required property string channelIcon
    required property string logo

    property real nameWidth: 200
    signal connect(var store)

    height: Scaled.h(56)

    TapHandler {
        enabled: row.isExpired !== true
        onTapped: row.connect({ storeId: row.storeId ?? -1, storeName: row.storeName ?? "",
                                channelId: row.channelId ?? -1,
                                channelName: row.channelName ?? "", logo: row.logo })
    }
    HoverHandler { cursorShape: row.isExpired !== true ? Qt.PointingHandCursor : Qt.ArrowCursor }

    Row {
        x: Scaled.w(16)
        height: parent.height
        Item {
            width: row.nameWidth
            height: parent.height
            StoreMarkedIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                source: row.channelIcon
            }
            CustomText {
                objectName: "omnichannelStoreName"
                anchors.left: icon.right
                anchors.leftMargin: Scaled.w(8)
                anchors.right: parent.right
                anchors.rightMargin: Scaled.w(12)
                anchors.verticalCenter: parent.verticalCenter
                text: row.storeName ?? ""
                elide: Text.ElideRight
                maxLines: 1
            }
        }
        Item {
            width: Scaled.w(160)
            height: parent.height
            ChannelStatusChip {
                objectName: "omnichannelStatus"
                anchors.verticalCenter: parent.verticalCenter
                troubled: row.isExpired === true
                word: qsTrId("channel_active")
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
