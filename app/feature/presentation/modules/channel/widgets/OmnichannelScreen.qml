pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The back-office stores of one channel, read once per opening, with Return to where the view
// was opened from. A store that is not expired opens the connect dialog.
Item {
    id: screen
    objectName: "omnichannelScreen"

    readonly property bool loading: ChannelCubit.state.omnichannelLoading

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.r(20)
        height: Scaled.h(40)
        CustomText {
            objectName: "omnichannelTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("omnichannel_title")
            fontSize: Scaled.sp(20)
            font.weight: Font.Bold
        }
        CustomButton {
            objectName: "omnichannelReturn"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.w(110)
            height: Scaled.h(36)
            buttonType: CustomButton.Outline
            title: qsTrId("kit_return")
            onTap: ChannelCubit.leaveOmnichannel()
        }
    }

    ChannelsEmptyContent {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !screen.loading && ChannelCubit.state.omnichannelCount === 0
    }

    Rectangle {
        id: table
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(16)
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(20)
        visible: screen.loading || ChannelCubit.state.omnichannelCount > 0
        radius: Scaled.r(10)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.dividerColor
        clip: true
        readonly property real nameWidth: width * 0.6

        Row {
            id: heading
            x: Scaled.w(16)
            ChannelTableCell { width: table.nameWidth; text: qsTrId("channel_column_store"); heading: true }
            ChannelTableCell { width: table.width * 0.3; text: qsTrId("omnichannel_status"); heading: true }
        }
        Rectangle {
            id: headingLine
            anchors.top: heading.bottom
            width: parent.width
            height: 1
            color: AppTheme.colors.dividerColor
        }
        Column {
            objectName: "omnichannelLoading"
            anchors.top: headingLine.bottom
            x: Scaled.w(16)
            visible: screen.loading
            Repeater {
                model: 4
                Row {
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
            }
        }
        ListView {
            objectName: "omnichannelRows"
            anchors.top: headingLine.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: !screen.loading
            clip: true
            model: ChannelCubit.omnichannelStores
            ScrollBar.vertical: CustomScrollbar {}
            delegate: OmnichannelStoreRow {
                width: ListView.view.width
                nameWidth: table.nameWidth
                onConnect: (store) => connectDialog.createObject(screen, { store: store }).open()
            }
        }
    }

    Component {
        id: connectDialog
        IntegrateOmnichannelDialog { onClosed: destroy() }
    }
}
