import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The back-office stores of one channel, read once per opening, with Return to where the view
// was opened from. A store that is not expired opens the connect dialog.
Item {
    id: screen
    objectName: "omnichannelScreen"

    readonly property bool loading: ChannelCubit.state.omnichannelLoading

    ChannelPanelHeader {
        id: header
        title: qsTrId("omnichannel_title")
        titleName: "omnichannelTitle"
        returnName: "omnichannelReturn"
        onReturnTapped: ChannelCubit.leaveOmnichannel()
    }

    ChannelsEmptyContent {
        // Below the heading.
        anchors.fill: parent
        anchors.topMargin: header.y + header.height
        visible: !screen.loading && ChannelCubit.state.omnichannelCount === 0
    }

    ChannelTableFrame {
        id: table
        name: "omnichannel"
        // Below the heading.
        anchors.fill: parent
        anchors.margins: Scaled.r(20)
        anchors.topMargin: header.y + header.height + Scaled.h(16)
        visible: screen.loading || ChannelCubit.state.omnichannelCount > 0
        loading: screen.loading
        readonly property real nameWidth: width * 0.6
        shimmer: Row {
            height: Scaled.h(56)
            spacing: Scaled.w(24)
            CustomShimmer {
                anchors.verticalCenter: parent.verticalCenter
                width: table.nameWidth - Scaled.w(24)
                height: Scaled.h(16)
                radius: Scaled.r(4)
            }
            CustomShimmer {
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.w(90)
                height: Scaled.h(16)
                radius: Scaled.r(4)
            }
        }
        view.model: ChannelCubit.omnichannelStores
        view.delegate: OmnichannelStoreRow {
            width: ListView.view.width
            nameWidth: table.nameWidth
            onConnect: (store) => connectDialog.openFor(store)
        }

        ChannelTableCell { width: table.nameWidth; text: qsTrId("channel_column_store"); heading: true }
        ChannelTableCell { width: table.width * 0.3; text: qsTrId("omnichannel_status"); heading: true }
    }

    IntegrateOmnichannelDialog { id: connectDialog }
}
