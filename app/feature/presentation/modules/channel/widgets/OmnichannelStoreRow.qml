import QtQuick
import Pelnari.Core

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
        StoreNameCell {
            width: row.nameWidth
            height: parent.height
            icon.source: row.channelIcon
            text: row.storeName ?? ""
            textName: "omnichannelStoreName"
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
