import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth
import Pelnari.Channel
import Pelnari.Chat
import Pelnari.Home
import Pelnari.SubMenu

// The frame a signed-in user works in. It owns the holders that the inbox and the frame
// share for as long as the user stays signed in, and shows the phone frame below 600 logical
// pixels, the desktop frame otherwise; both run their start-up against these same holders.
// Holders that load when made, and that only some screens read, wait until one asks.
Item {
    id: page
    objectName: "homePage"

    MessageCubit { id: replies; objectName: "messageHolder" }
    // A failed reply the failed-message box could not keep.
    EffectToasts { target: replies }
    SyncBuyerCubit { objectName: "syncBuyerHolder" }
    MonitorSyncBuyerCubit { objectName: "monitorSyncBuyerHolder" }
    SyncGlobalCubit { objectName: "syncGlobalHolder" }
    LogoutCubit { objectName: "logoutHolder" }
    NotificationCubit { objectName: "notificationHolder" }
    MenuUserCubit { objectName: "menuUserHolder" }
    SettingsCubit { objectName: "settingsHolder" }
    LazyHolder { type: "VerifyUserCubit"; VerifyUserCubit { objectName: "verifyUserHolder" } }
    MonitorSyncCubit { objectName: "monitorSyncHolder" }
    BuyersCubit { objectName: "buyersHolder" }
    ViewCubit { objectName: "viewHolder" }
    ViewsUserCubit { objectName: "viewsUserHolder" }
    ViewsMainCubit { objectName: "viewsMainHolder" }
    LazyHolder { type: "AgentsBuyerCubit"; AgentsBuyerCubit { objectName: "agentsBuyerHolder" } }
    LazyHolder { type: "GroupsBuyerCubit"; GroupsBuyerCubit { objectName: "groupsBuyerHolder" } }
    FcmCubit { objectName: "fcmHolder" }
    UnreadCountCubit { objectName: "unreadCountHolder" }
    LazyHolder { type: "StickersCubit"; StickersCubit { objectName: "stickersHolder" } }
    SelectionBuyerCubit { objectName: "selectionBuyerHolder" }
    FeaturesFlagCubit { objectName: "featuresFlagHolder" }
    MessageRealtimeCubit { objectName: "messageRealtimeHolder" }
    TtsStoresIssueCubit { id: storesToBind; objectName: "ttsStoresIssueHolder" }
    // The one holder of the troubled stores: the header's and the phone inbox's store-problem
    // button, the inbox refresh and the re-authorisation list all read and reload it, so a
    // store fixed in one place is counted so everywhere. Returning browser authorisations are
    // handed to it whichever frame is shown.
    ChannelCubit { id: channels; objectName: "channelHolder" }
    Component.onCompleted: channels.getStoresIssue()
    EffectToasts { target: channels }
    Connections {
        target: LinkSource
        function onLinkReceived(link) { channels.authorisationReturned(link) }
    }

    // After the first frame the TikTok Shop stores waiting for their binding are read once;
    // when there are any and the user may bind them, the binding dialog opens by itself, once
    // while the user stays signed in (not again when the frame changes with the width).
    property bool bindingOffered: false
    Timer {
        id: afterFirstFrame
        interval: 0
        running: true
        onTriggered: storesToBind.getStores()
    }
    Connections {
        target: storesToBind
        function onStateChanged() {
            const state = storesToBind.state
            if (page.bindingOffered || state.refreshing || state.page < 1)
                return
            page.bindingOffered = true
            if (state.count > 0)
                storesToBind.offerBinding()
        }
    }
    // The one binding dialog, opened at the start and by the store-problem buttons through
    // the holder.
    EffectToasts {
        target: storesToBind
        onOtherEffect: (effect) => {
            if (effect.kind === Effect.Dialog && effect.target === "ttsBinding")
                bindingDialog.open()
        }
    }
    DialogTtsStoresIssue {
        id: bindingDialog
        stores: storesToBind
    }

    Responsive {
        anchors.fill: parent
        mobile: Component { HomeMobileScreen {} }
        tablet: Component { HomeScreen {} }
    }
}
