import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The channel module's page: it owns the page's ChannelCubit, shows its toasts, hands every
// returning "pnchat" link to it, and shows the phone screen below 600 pixels, the desktop
// workspace above.
Item {
    id: page
    objectName: "channelPage"

    property bool onboarding: false

    // The onboarding wizard's steps from the phone screen's bar.
    signal onboardingBack()
    signal onboardingNext()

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

    Responsive {
        id: layout
        anchors.fill: parent
        mobile: Component { ChannelMobileScreen {} }
        tablet: Component { ChannelScreen {} }
    }
    Binding {
        target: layout.item
        property: "onboarding"
        value: page.onboarding
        when: layout.item !== null
    }
    Connections {
        target: layout.item
        ignoreUnknownSignals: true
        function onOnboardingBack() { page.onboardingBack() }
        function onOnboardingNext() { page.onboardingNext() }
    }
}
