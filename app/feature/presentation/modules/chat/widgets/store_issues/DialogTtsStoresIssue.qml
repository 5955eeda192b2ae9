import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The TikTok Shop stores whose binding to a Tokopedia shop is not synced yet, and one Sync
// for all of them. After every sync the list is read again and the inbox starts over; a
// success closes the dialog. A tap beside it closes it as well. On a phone it is a card along
// the bottom, 75 % of the window high.
ModalPopup {
    id: dialog
    objectName: "dialogTtsStoresIssue"

    // The home frame's list of stores, borrowed.
    property TtsStoresIssueCubit stores: null

    function afterSync() {
        dialog.stores.getStores(true)
        BuyersCubit.reset()
    }

    // The phone sheet's distance from the window's edges.
    readonly property real edge: Scaled.w(16)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    wideWidth: Scaled.w(550)
    height: mobile ? LayoutScale.windowHeight * 0.75
                   : Math.min(Scaled.h(500), LayoutScale.windowHeight - 2 * Scaled.h(16))
    bottomGap: edge
    background: Rectangle { radius: Scaled.r(16); color: AppTheme.components.dialogBackground }

    TtsSyncStoresCubit { id: sync; objectName: "ttsSyncStoresHolder" }
    EffectToasts { target: sync; enabled: dialog.visible }
    Connections {
        target: sync
        enabled: dialog.visible
        function onStateChanged() {
            if (sync.state.succeeded) {
                dialog.afterSync()
                dialog.close()
            } else if (sync.state.failed) {
                dialog.afterSync()
            }
        }
    }

    Item {
        anchors.fill: parent

        DialogHeader {
            id: header
            objectName: "ttsBindingHeader"
            anchors.top: parent.top
            width: parent.width
            fontSize: Scaled.sp(14)
            title: qsTrId("tts_binding_title") + "\nTokopedia | Tiktok Shop"
            dialog: dialog
        }
        TtsIssueDescriptionContent {
            id: about
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.w(16)
        }
        TtsStoreIssueList {
            anchors.top: about.bottom
            anchors.bottom: footer.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.w(16)
            stores: dialog.stores
        }
        TtsStoresIssueFooter {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            loading: sync.state.loading
            // Without a back-office id there is nothing the backend could bind.
            syncable: dialog.stores !== null && dialog.stores.state.syncable
            onSync: sync.syncTtsStoresIssue(dialog.stores)
        }
    }
}
