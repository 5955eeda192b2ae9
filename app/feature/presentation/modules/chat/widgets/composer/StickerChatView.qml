import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The sticker panel above the composer: the open conversation's marketplace set from the
// home frame's StickersCubit, a spinner while it loads, or the failure with Reload.
Rectangle {
    id: panel
    objectName: "stickerChatView"

    property real buyerId: -1
    property real storeId: -1
    property real channelId: -1

    readonly property var state: StickersCubit.state
    readonly property var groups: channelId === 4 ? state.lazada
                                : channelId === 64 ? state.shopee : []

    implicitHeight: LayoutScale.isMobile ? LayoutScale.windowHeight * 0.5
                                         : LayoutScale.windowHeight * 0.35
    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor

    StickerSending {
        id: sending
        buyerId: panel.buyerId
        storeId: panel.storeId
        channelId: panel.channelId
    }

    BusyIndicator {
        objectName: "stickerLoading"
        anchors.centerIn: parent
        visible: panel.state.loading
    }
    Column {
        objectName: "stickerChatErrorContent"
        anchors.centerIn: parent
        visible: panel.state.failed
        spacing: Scaled.h(8)
        CustomText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.state.message
            fontSize: Scaled.sp(14)
        }
        ReloadTextButton {
            objectName: "stickerReload"
            anchors.horizontalCenter: parent.horizontalCenter
            // The conversation's text buttons take the accent, not the kit's primary.
            color: AppTheme.palette.accent
            onReload: StickersCubit.load()
        }
    }
    StickerChatList {
        anchors.fill: parent
        anchors.margins: Scaled.r(8)
        visible: panel.state.hasData
        groups: panel.groups
        sending: sending
    }
}
