import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The TikTok Shop stores whose binding to a Tokopedia shop is not synced yet, and one Sync
// for all of them. After every sync the list is read again and the inbox starts over; a
// success closes the dialog. A tap beside it closes it as well. On a phone it is a card along
// the bottom, 75 % of the window high.
Popup {
    id: dialog
    objectName: "dialogTtsStoresIssue"

    // The opener's list of stores, borrowed.
    property TtsStoresIssueCubit stores: null

    function afterSync() {
        dialog.stores.getStores(true)
        BuyersCubit.reset()
    }

    parent: T.Overlay.overlay
    modal: true
    padding: 0
    readonly property bool mobile: LayoutScale.isMobile
    readonly property real edge: Scaled.w(16)
    width: mobile ? LayoutScale.windowWidth - 2 * edge
                  : Math.min(Scaled.w(550), LayoutScale.windowWidth - 2 * edge)
    height: mobile ? LayoutScale.windowHeight * 0.75
                   : Math.min(Scaled.h(500), LayoutScale.windowHeight - 2 * Scaled.h(16))
    x: (LayoutScale.windowWidth - width) / 2
    y: mobile ? LayoutScale.windowHeight - height - edge : (LayoutScale.windowHeight - height) / 2
    T.Overlay.modal: ModalSurround {}
    background: Rectangle { radius: Scaled.r(16); color: AppTheme.components.dialogBackground }

    TtsSyncStoresCubit { id: sync; objectName: "ttsSyncStoresHolder" }
    EffectToasts { target: sync }
    Connections {
        target: sync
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
