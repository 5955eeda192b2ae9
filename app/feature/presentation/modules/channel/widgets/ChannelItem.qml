import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// One channel: its logo, how many stores it has, Add New and an arrow. The card opens the
// channel's stores; Add New opens the back office for Tokopedia and the marketplace's
// connection for the others.
ChannelLogoCard {
    id: item
    objectName: "channelItem" + index

    required property int index
    required property var channelId
    required property var channelName
    required property var storeCount

    height: Scaled.h(70)
    logoName: "channelItemLogo"
    logoFill: item.channelId === 131076 ? Image.PreserveAspectCrop : Image.PreserveAspectFit
    cursorShape: Qt.PointingHandCursor
    onTapped: if (item.channelId !== null) ChannelCubit.setViewChannelList(item.channelId)

    CustomText {
        objectName: "channelItemCount"
        anchors.verticalCenter: parent.verticalCenter
        text: item.storeCount === null ? "" : item.storeCount + " " + qsTrId("channel_store_unit")
    }
    CustomButton {
        objectName: "channelItemAdd"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(130)
        height: Scaled.h(36)
        title: qsTrId("views_add_new")
        prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
        onTap: if (item.channelId !== null) ChannelCubit.addStore(item.channelId, 1)
    }
}
