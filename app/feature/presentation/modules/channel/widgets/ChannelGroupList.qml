import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The chosen type's channels, one card each; three placeholders while they load, a picture
// and "no data" when there are none.
Item {
    id: list

    Column {
        objectName: "channelGroupsLoading"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: ChannelCubit.state.groupsLoading
        spacing: Scaled.h(20)
        Repeater {
            model: 3
            CustomShimmer { width: parent.width; height: Scaled.h(70); radius: Scaled.r(8) }
        }
    }

    ListView {
        id: view
        objectName: "channelGroups"
        anchors.fill: parent
        visible: !ChannelCubit.state.groupsLoading && count > 0
        clip: true
        spacing: Scaled.h(20)
        model: ChannelCubit.channels
        ScrollBar.vertical: CustomScrollbar {}
        delegate: ChannelItem { width: ListView.view.width }
    }

    AppContentEmpty {
        objectName: "channelGroupsEmpty"
        anchors.fill: parent
        visible: !ChannelCubit.state.groupsLoading && view.count === 0
        image: ImagesPath.url("assets/svg/img_null_reply.svg")
        text: qsTrId("agents_empty")
    }
}
