import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The stores of the selected channel as a table: name, the bound store (Tokopedia and TikTok
// Shop), the active switch, creation time, group and integration status. Four placeholder rows
// while page 1 loads; a failed page 1 with no store listed shows its text and a retry, page 1
// without a store the empty content. The end of the list asks for the next page; a row's tap
// opens its re-authorisation.
Item {
    id: table
    objectName: "channelDataTable"

    property bool connectedColumn: false
    signal authorize(var store)
    readonly property real storeWidth: Math.max(Scaled.w(140), LayoutScale.windowWidth / 10)
    readonly property int otherColumns: connectedColumn ? 5 : 4
    readonly property real otherWidth: (width - storeWidth - 2 * Scaled.w(16)) / otherColumns
    readonly property bool loading: ChannelCubit.state.storesLoading

    ListStates {
        id: states
        anchors.fill: parent
        loading: table.loading
        failed: ChannelCubit.state.storesFailed
        empty: ChannelCubit.state.storesEmpty
        // The frame draws its own placeholder rows under the headings.
        placeholders: 0
        errorName: "channelsError"
        errorText: ChannelCubit.state.storesMessage
        errorImage: ImagesPath.url("assets/svg/img_null_reply.svg")
        retryShown: true
        onRetry: ChannelCubit.refreshStores()
        emptyName: "channelsEmpty"
        emptyImage: ImagesPath.url("assets/svg/img_null_reply.svg")
        emptyText: qsTrId("channel_empty")
    }

    ChannelTableFrame {
        id: frame
        name: "channelTable"
        anchors.fill: parent
        visible: table.loading || states.rowsShown
        loading: table.loading
        shimmer: Row {
            height: Scaled.h(64)
            Repeater {
                model: table.otherColumns + 1
                Item {
                    required property int index
                    width: index === 0 ? table.storeWidth : table.otherWidth
                    height: parent.height
                    CustomShimmer {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - Scaled.w(24)
                        height: Scaled.h(16)
                        radius: Scaled.r(4)
                    }
                }
            }
        }
        view.model: ChannelCubit.rows
        // Drags pass the top for the pull; flicks still stop at the bounds.
        view.boundsBehavior: Flickable.DragOverBounds
        view.bottomMargin: ChannelCubit.state.loadingMore ? Scaled.h(60) : 0
        view.delegate: ChannelStoreRow {
            width: ListView.view.width
            storeWidth: table.storeWidth
            otherWidth: table.otherWidth
            connectedColumn: table.connectedColumn
            onAuthorize: (store) => table.authorize(store)
        }

        ChannelTableCell { width: table.storeWidth; text: qsTrId("channel_column_store"); heading: true }
        ChannelTableCell {
            visible: table.connectedColumn
            width: table.otherWidth
            text: qsTrId("store_issue_shop_connected")
            heading: true
        }
        ChannelTableCell { width: table.otherWidth; text: qsTrId("view_form_status"); heading: true }
        ChannelTableCell { width: table.otherWidth; text: qsTrId("channel_column_created"); heading: true }
        ChannelTableCell { width: table.otherWidth; text: qsTrId("channel_column_group"); heading: true }
        ChannelTableCell { width: table.otherWidth; text: qsTrId("channel_integrate_status"); heading: true }
    }
    ListEndSpinner { view: frame.view; busy: ChannelCubit.state.loadingMore; ring: true }
    PullToRefresh {
        objectName: "channelTablePull"
        flickable: frame.view
        busy: table.loading || ChannelCubit.state.loadingMore
        onRefreshRequested: ChannelCubit.refreshStores()
    }
    Connections {
        target: frame.view
        function onAtYEndChanged() {
            if (frame.view.atYEnd && frame.view.contentHeight > frame.view.height)
                ChannelCubit.loadMoreStores()
        }
    }
}
