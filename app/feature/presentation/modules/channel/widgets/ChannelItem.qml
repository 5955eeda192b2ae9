import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// One channel: its logo, how many stores it has, Add New and an arrow. The card opens the
// channel's stores; Add New opens the back office for Tokopedia and the marketplace's
// connection for the others.
ChannelCard {
    id: item
    objectName: "channelItem" + index

    required property int index
    required property var channelId
    required property var channelName
    required property string logo
    required property var storeCount

    height: Scaled.h(70)

    // Beneath the card's content, so Add New keeps its own taps.
    MouseArea {
        anchors.fill: parent
        anchors.leftMargin: -item.spacing
        anchors.rightMargin: -item.spacing
        cursorShape: Qt.PointingHandCursor
        onClicked: if (item.channelId !== null) ChannelCubit.setViewChannelList(item.channelId)
    }

    Image {
        objectName: "channelItemLogo"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(160)
        height: Scaled.h(20)
        fillMode: item.channelId === 131076 ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
        sourceSize.height: height * 3
        source: item.logo !== "" ? ImagesPath.url(item.logo)
                                 : ImagesPath.url(ImagesPath.iconTokopediaTiktok)
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(16)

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
        KitGlyph {
            anchors.verticalCenter: parent.verticalCenter
            kind: KitGlyph.ChevronRight
            size: Scaled.r(20)
            color: AppTheme.colors.iconColor
        }
    }
}
