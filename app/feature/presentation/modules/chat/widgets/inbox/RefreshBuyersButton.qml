import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Widgets
import Pelnari.Chat
import Pelnari.Channel

// Reloads the conversation list from its first page (search and filters kept), the stores
// with problems and the status of the synchronisation of all stores.
RefreshIconButton {
    id: button

    onTap: {
        BuyersCubit.refresh()
        ChannelCubit.getStoresIssue()
        MonitorSyncCubit.check()
    }

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 400
    ToolTip.text: qsTrId("inbox_refresh_chat")
}
