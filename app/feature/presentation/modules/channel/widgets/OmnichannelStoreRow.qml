import QtQuick
import Pelnari.Core

// One back-office store: its marketplace icon with the back-office mark, its name and whether
// it is active or troubled. Only a store that is not expired can be connected.
Item {
    id: row
    objectName: "omnichannelRow" + index

    required property int index
    // The store record (its fields by name) with its logo, as the connect dialog takes it.
    required property var modelData
    required property string channelIcon
    required property string logo
    readonly property var store: Object.assign(row.modelData.toVariantMap(), { logo: row.logo })
    readonly property var channelId: row.store.channelId

    property real nameWidth: 200
    signal connect(var store)

    height: Scaled.h(56)

    TapHandler {
        enabled: row.store.isExpired !== true
        onTapped: row.connect(row.store)
    }
    HoverHandler { cursorShape: row.store.isExpired !== true ? Qt.PointingHandCursor : Qt.ArrowCursor }

    Row {
        x: Scaled.w(16)
        height: parent.height
        StoreNameCell {
            width: row.nameWidth
            height: parent.height
            icon.source: row.channelIcon
            text: row.store.storeName ?? ""
            textName: "omnichannelStoreName"
        }
        Item {
            width: Scaled.w(160)
            height: parent.height
            ChannelStatusChip {
                objectName: "omnichannelStatus"
                anchors.verticalCenter: parent.verticalCenter
                troubled: row.store.isExpired === true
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
