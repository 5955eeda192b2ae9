import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// One channel on phones: its logo, a small Add New and an arrow. The card opens the channel's
// stores; Add New opens the back office for Tokopedia and the marketplace's connection for
// the others.
ChannelLogoCard {
    id: item
    objectName: "channelMobileItem" + index

    required property int index
    required property var channelId
    required property var channelName

    signal openStores(var channelId, string channelName)
    signal openBackOffice(var channelId, string channelName)

    height: Scaled.h(60)
    logoName: "channelMobileItemLogo"
    gap: Scaled.w(12)
    arrowSize: Scaled.r(18)
    onTapped: item.openStores(item.channelId ?? -1, item.channelName ?? "")

    SquareIconButton {
        objectName: "channelMobileItemAdd"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(32)
        height: width
        radius: Scaled.r(6)
        color: AppTheme.colors.primary
        iconSize: Scaled.r(16)
        icon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
        tint: AppTheme.palette.onFill
        onTap: {
            if (item.channelId === null || item.channelId === undefined)
                return
            if (item.channelId === 128)
                item.openBackOffice(item.channelId, item.channelName ?? "")
            else
                ChannelCubit.addStore(item.channelId, 1)
        }
    }
}
