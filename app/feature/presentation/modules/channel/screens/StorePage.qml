import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The phone page of one channel's stores, on the navigator over the channel screen. It owns a ChannelCubit of
// its own, shows its toasts and hands it every returning "pnchat" link.
Item {
    id: page
    objectName: "storePage"

    property var channelId: -1
    property string channelName: ""
    property string channelType: "MARKETPLACE"
    // Carried along; it changes nothing here.
    property bool onboarding: false

    signal back()

    Rectangle { anchors.fill: parent; color: AppTheme.colors.scaffoldBackgroundColor }

    Item {
        anchors.fill: parent

        ChannelCubit { id: stores; objectName: "storePageHolder" }

        EffectToasts {
            target: stores
            onOtherEffect: (effect) => {
                if (effect.kind === Effect.Dialog && effect.target === "marketplaceConnect")
                    connectDialogs.showIntegrateMarketplaceDialog(effect.payload,
                                                                  () => storeScreen.resetAfterConnect())
            }
        }
        MarketplaceConnect { id: connectDialogs }
        Connections {
            target: LinkSource
            function onLinkReceived(link) { stores.authorisationReturned(link) }
        }

        StoreMobileScreen {
            id: storeScreen
            anchors.fill: parent
            channelId: page.channelId
            channelName: page.channelName
            channelType: page.channelType
            onBack: page.back()
        }
    }
}
