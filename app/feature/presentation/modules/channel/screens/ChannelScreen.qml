import QtQuick
import Pelnari.Channel

// The desktop workspace for stores: the channel choice, one channel's stores, or the
// back-office stores of one channel, as the holder's view says.
Item {
    id: screen
    objectName: "channelScreen"

    property bool onboarding: false

    IntegrateChannelScreen {
        objectName: "channelChoiceView"
        anchors.fill: parent
        visible: !ChannelCubit.state.storeListShown && !ChannelCubit.state.omnichannelShown
        onboarding: screen.onboarding
    }

    Loader {
        anchors.fill: parent
        active: ChannelCubit.state.storeListShown
        sourceComponent: ChannelStoreList {}
    }

    Loader {
        anchors.fill: parent
        active: ChannelCubit.state.omnichannelShown
        sourceComponent: OmnichannelScreen {}
    }
}
