import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Widgets
import Pelnari.Chat

// Reloads the conversation list from its first page (search and filters kept) and the
// status of the synchronisation of all stores.
RefreshIconButton {
    id: button

    onTap: {
        BuyersCubit.refresh()
        MonitorSyncCubit.check()
    }

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 400
    ToolTip.text: qsTrId("inbox_refresh_chat")
}
