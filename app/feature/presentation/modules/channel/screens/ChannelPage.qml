import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The channel module's page: it owns the page's ChannelCubit, shows its toasts and hands
// every returning "pnchat" link to it.
Item {
    id: page
    objectName: "channelPage"

    property bool onboarding: false

    ChannelCubit { id: channels; objectName: "channelPageHolder" }
    Component.onCompleted: channels.getAllChannelsGroup("MARKETPLACE")

    Connections {
        target: channels
        function onEffect(effect) { CustomToast.showEffect(effect) }
        // A Tokopedia store is connected at once: what is shown is read again.
        function onStateChanged() { if (channels.state.tokopediaConnected) channels.resetStores() }
    }
    Connections {
        target: LinkSource
        function onLinkReceived(link) { channels.authorisationReturned(link) }
    }

    ChannelScreen {
        anchors.fill: parent
        onboarding: page.onboarding
    }
}
