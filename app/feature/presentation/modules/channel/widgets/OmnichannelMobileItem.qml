import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// One back-office store on phones: its marketplace icon with the back-office mark, its name
// on up to two lines and, when the backend says, whether it is active or troubled. Only a
// store that is not expired can be connected.
ChannelCard {
    id: card
    objectName: "omnichannelMobileItem" + index

    required property int index
    // The store record (its fields by name) with its logo, as the connect dialog takes it.
    required property var modelData
    required property string channelIcon
    required property string logo
    readonly property var store: Object.assign(card.modelData.toVariantMap(), { logo: card.logo })
    readonly property var channelId: card.store.channelId

    signal connect(var store)

    height: Math.max(Scaled.h(64), name.implicitHeight + 2 * Scaled.h(12))

    tapEnabled: card.store.isExpired !== true
    onTapped: card.connect(card.store)

    StoreMarkedIcon {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        source: card.channelIcon
    }
    CustomText {
        id: name
        objectName: "omnichannelMobileName"
        anchors.left: icon.right
        anchors.leftMargin: Scaled.w(10)
        anchors.right: chip.left
        anchors.rightMargin: Scaled.w(10)
        anchors.verticalCenter: parent.verticalCenter
        text: card.store.storeName ?? ""
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maxLines: 2
        // Holding or hovering shows the whole name.
        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered && name.truncated
        ToolTip.text: name.text
    }
    ChannelStatusChip {
        id: chip
        objectName: "omnichannelMobileStatus"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? implicitWidth : 0
        visible: card.store.isExpired === true || card.store.isExpired === false
        troubled: card.store.isExpired === true
        word: qsTrId("channel_active")
    }
}
