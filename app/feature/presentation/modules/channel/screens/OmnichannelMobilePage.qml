import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The phone page of one channel's back-office stores, on the holder of the page that opened
// it. The backend sends them all at once: a pull down reads them again, and there is no
// next page. A store that is not expired opens the connect dialog.
Item {
    id: page
    objectName: "omnichannelMobilePage"

    property var channelId: -1
    property string channelName: ""

    readonly property channelState channels: ChannelCubit.state

    signal back()

    Rectangle { anchors.fill: parent; color: AppTheme.colors.scaffoldBackgroundColor }

    Component.onCompleted: ChannelCubit.getOmnichannelStores(page.channelId ?? -1, 1)

    ChannelMobileAppBar {
        id: bar
        width: parent.width
        title: page.channelName
        onBack: page.back()
    }
    ChannelCardList {
        id: cards
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        loading: page.channels.omnichannelLoading
        count: page.channels.omnichannelCount
        placeholder: OmnichannelMobileLoading {}
        view.objectName: "omnichannelMobileList"
        view.model: ChannelCubit.omnichannelStores
        view.delegate: OmnichannelMobileItem {
            width: ListView.view.width
            onConnect: (store) => connectDialog.openFor(store)
        }
        view.footer: Item { width: 1; height: Scaled.h(60) }
        view.boundsBehavior: Flickable.DragOverBounds
    }
    PullToRefresh {
        objectName: "omnichannelMobileListPull"
        flickable: cards.view
        busy: page.channels.omnichannelLoading
        onRefreshRequested: ChannelCubit.getOmnichannelStores(page.channelId ?? -1, 1)
    }

    IntegrateOmnichannelDialog { id: connectDialog }
}
