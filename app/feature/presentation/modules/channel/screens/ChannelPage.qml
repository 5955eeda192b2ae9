import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The channel module's page: it owns the page's ChannelCubit, shows its toasts, opens the
// marketplace connect dialogs it asks for, hands every returning "pnchat" link to it, and
// shows the phone screen below 600 pixels, the desktop workspace above.
Item {
    id: page
    objectName: "channelPage"

    property bool onboarding: false

    // The onboarding wizard's steps from the phone screen's bar.
    signal onboardingBack()
    signal onboardingNext()

    ChannelCubit { id: channels; objectName: "channelPageHolder" }
    Component.onCompleted: channels.getAllChannelsGroup("MARKETPLACE")

    EffectToasts {
        target: channels
        onOtherEffect: (effect) => {
            if (effect.kind === Effect.Dialog && effect.target === "marketplaceConnect")
                connectDialogs.showIntegrateMarketplaceDialog(effect.payload, null)
        }
    }
    Connections {
        target: channels
        // A Tokopedia store is connected at once: what is shown is read again, once the
        // dialog that asked has seen the connection.
        function onStateChanged() {
            if (channels.state.tokopediaConnected)
                storesReload.start()
        }
    }
    Connections {
        target: LinkSource
        function onLinkReceived(link) { channels.authorisationReturned(link) }
    }

    Timer { id: storesReload; interval: 0; onTriggered: channels.resetStores() }
    MarketplaceConnect { id: connectDialogs }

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
