import QtQuick
import Pelnari.Widgets
import Pelnari.Chat

// Asks before the picked conversations, or all of them, are marked read, and sends the mark
// with its own holder. Only its buttons close it (neither Back nor a tap beside it). It ends
// with `finished(true)` after a successful mark, `finished(false)` when cancelled or failed;
// a failure keeps the selection so that the agent can try again. After a lost answer the
// holder reads this list's page again and reports as marked what the server holds read.
ModalPopup {
    id: dialog
    objectName: "readChatConfirmationDialog"

    required property SelectionBuyerCubit selection
    required property BuyersCubit buyers
    readonly property bool bulk: selection.state.count === 0
    // ReadAllState's kinds as QML reads them.
    readonly property int loadingKind: 1
    readonly property int successKind: 2
    readonly property int failedKind: 3

    signal finished(bool success)

    // Centred on phones too.
    mobile: false
    height: content.implicitHeight

    ReadAllCubit { id: readAll; objectName: "readAllHolder" }

    EffectToasts { target: readAll; enabled: dialog.visible }
    Connections {
        target: readAll
        enabled: dialog.visible
        function onStateChanged() {
            const state = readAll.state
            if (state.kind === dialog.successKind) {
                dialog.selection.setReadChatSelection(false)
                dialog.buyers.readChats(state.buyerIds)
                dialog.end(true)
            } else if (state.kind === dialog.failedKind) {
                dialog.end(false)
            }
        }
    }

    function end(success) {
        dialog.close()
        dialog.finished(success)
    }

    ReadChatConfirmationContent {
        id: content
        anchors.fill: parent
        bulk: dialog.bulk
        loading: readAll.state.kind === dialog.loadingKind
        onSubmit: readAll.readSelection(dialog.selection.state, dialog.buyers)
        onCancel: dialog.end(false)
    }
}
