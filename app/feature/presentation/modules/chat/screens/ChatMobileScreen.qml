import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The phone inbox: the frame's app bar, the search box with the refresh button, the quick
// filters with the filter button, the store problems and the conversation list, with the
// actions overlay of a long-pressed row over it. A conversation opens as a page of its own
// on the navigator; closing it leaves no conversation active. The list is loaded when the
// screen is made, and again after a pause of 30 s or more.
Rectangle {
    id: screen
    objectName: "chatMobileScreen"

    // The frame's app bar (it opens the frame's drawer).
    property Component appBar: null
    // The conversation page this screen opened, while it is on the navigator.
    property Item conversationPage: null
    // Set while the screen goes away: its page goes with it and leaves the selection alone.
    property bool leaving: false

    // The app bar asks for the frame's drawer.
    signal menuRequested()

    color: AppTheme.colors.scaffoldBackgroundColor

    Component.onCompleted: BuyersCubit.reset()
    Component.onDestruction: screen.leaving = true

    // Opens the conversation page; the page finds the inbox's holders through this screen.
    function openConversation(buyerId: real, buyerName: string, storeId: real) {
        const page = Pages.openOwned(screen, conversationComponent, {
            buyerId: buyerId, buyerName: buyerName, storeId: storeId })
        if (page)
            screen.conversationPage = page
    }
    Connections {
        target: Pages
        function onLeft(page) {
            if (page !== screen.conversationPage)
                return
            screen.conversationPage = null
            if (!screen.leaving)
                BuyersCubit.clearSelection()
        }
    }

    // An activated notification: every page above the frame has closed already.
    function openNotification(buyerId: real, storeId: real) {
        BuyerListDriver.openPageOf(buyerId, storeId)
    }

    Component {
        id: conversationComponent
        ChatDetailPage {}
    }

    PauseRefresh {
        objectName: "pauseRefresh"
        window: screen.Window.window
        onRefreshRequested: BuyersCubit.refresh()
    }
    InboxListeners {
        id: listeners
        objectName: "inboxListeners"
        phone: true
        onScrollToTopRequested: list.scrollToTop()
    }
    EffectToasts { target: listeners }
    TagDialogsHost {
        objectName: "tagDialogsHost"
        listeners: listeners
    }
    Connections {
        target: BuyerListDriver
        function onConversationPageRequested(buyerId, buyerName, storeId) {
            screen.openConversation(buyerId, buyerName, storeId)
        }
    }

    TapHandler { onTapped: screen.forceActiveFocus() }

    // Everything under the overlay, which blurs it; nothing in it reacts while the overlay
    // is open.
    Item {
        id: content
        anchors.fill: parent
        enabled: !actionsOverlay.visible

        Loader {
            id: bar
            objectName: "chatMobileAppBar"
            width: parent.width
            sourceComponent: screen.appBar
        }
        Connections {
            target: bar.item
            ignoreUnknownSignals: true
            function onMenuRequested() { screen.menuRequested() }
        }

        BuyerSearchRows {
            id: controls
            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.w(12)
        }

        ReauthorizationStoreButton {
            id: storeIssues
            objectName: "reauthorizationStoreButton"
            anchors.top: controls.bottom
            anchors.topMargin: visible ? Scaled.h(8) : 0
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(12)
            buttonWidth: screen.width - 2 * Scaled.w(12)
            buttonHeight: Scaled.h(34)
        }

        BuyerList {
            id: list
            objectName: "buyerList"
            anchors.top: storeIssues.bottom
            anchors.topMargin: Scaled.h(8)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    InboxPanelSheet {
        anchors.fill: parent
    }

    BuyerActionsScreen {
        id: actionsOverlay
        objectName: "buyerActionsScreen"
        anchors.fill: parent
        source: content
    }
}
