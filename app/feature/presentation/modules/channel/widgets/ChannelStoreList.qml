import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// One channel's stores: its name with Return and Add New, the filter bar and the table. A tap
// that no control takes drops the keyboard focus.
Item {
    id: list
    objectName: "channelStoreList"

    readonly property var channel: ChannelCubit.state.selectedChannel

    TapHandler { onTapped: list.forceActiveFocus() }

    ChannelPanelHeader {
        id: header
        title: list.channel?.channelName ?? qsTrId("menu_channel")
        titleName: "channelStoreListTitle"
        returnName: "channelStoreListReturn"
        onReturnTapped: ChannelCubit.setViewAddIntegrateChannel()

        CustomButton {
            objectName: "channelStoreListAdd"
            width: Scaled.w(140)
            height: Scaled.h(36)
            title: qsTrId("views_add_new")
            prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
            onTap: if (list.channel?.channelId) ChannelCubit.addStore(list.channel.channelId, 2)
        }
    }

    CustomDivider {
        id: divider
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(8)
        anchors.left: parent.left
        anchors.right: parent.right
    }

    ChannelFilterField {
        id: filter
        anchors.top: divider.bottom
        anchors.topMargin: Scaled.h(12)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Scaled.r(20)
        anchors.rightMargin: Scaled.r(20)
    }

    ChannelDataTableWidget {
        // Below the filter.
        anchors.fill: parent
        anchors.margins: Scaled.r(20)
        anchors.topMargin: filter.y + filter.height + Scaled.h(16)
        connectedColumn: list.channel?.channelId === 128 || list.channel?.channelId === 131076
        onAuthorize: (store) => authorizeDialog.openFor(store)
    }

    AuthorizeChannelDialog { id: authorizeDialog }
}
