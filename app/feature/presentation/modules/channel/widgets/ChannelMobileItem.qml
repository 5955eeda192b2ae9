import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// One channel on phones: its logo, a small Add New and an arrow. The card opens the channel's
// stores; Add New opens the back office for Tokopedia and the marketplace's connection for
// the others.
ChannelCard {
    id: item
    objectName: "channelMobileItem" + index

    required property int index
    required property var channelId
    required property var channelName
    required property string logo

    signal openStores(var channelId, string channelName)
    signal openBackOffice(var channelId, string channelName)

    height: Scaled.h(60)

    // Beneath the card's content, so Add New keeps its own taps.
    MouseArea {
        anchors.fill: parent
        anchors.leftMargin: -item.spacing
        anchors.rightMargin: -item.spacing
        onClicked: item.openStores(item.channelId ?? -1, item.channelName ?? "")
    }

    Image {
        objectName: "channelMobileItemLogo"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(160)
        height: Scaled.h(20)
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
        sourceSize.height: height * 3
        source: item.logo !== "" ? ImagesPath.url(item.logo)
                                 : ImagesPath.url(ImagesPath.iconTokopediaTiktok)
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(12)

        Rectangle {
            objectName: "channelMobileItemAdd"
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(32)
            height: width
            radius: Scaled.r(6)
            color: AppTheme.colors.primary
            TintedImage {
                anchors.centerIn: parent
                width: Scaled.r(16)
                height: width
                picture: ImagesPath.url("assets/svg/add_attach_mobile.svg")
                tint: AppTheme.palette.onFill
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (item.channelId === null || item.channelId === undefined)
                        return
                    if (item.channelId === 128)
                        item.openBackOffice(item.channelId, item.channelName ?? "")
                    else
                        ChannelCubit.addStore(item.channelId, 1)
                }
            }
        }
        KitGlyph {
            anchors.verticalCenter: parent.verticalCenter
            kind: KitGlyph.ChevronRight
            size: Scaled.r(18)
            color: AppTheme.colors.iconColor
        }
    }
}
