import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Assigns one conversation to the signed-in user, a group or an agent. Ids are numbers, -1 or
// null for none: `buyerId`, the conversation's current `agentId`, `groupId` and `tagId` (sent
// again so that the tag stays). `buyers` is the list whose row takes the saved assignment;
// when null, the nearest BuyersCubit above the dialog. It owns its holders, which load each
// time it opens, from the inputs set before open(); `finished` comes once per closing: true
// after a save, false when closed otherwise. A failed save keeps it open with the user's
// choice. Centred on wide layouts, a bottom sheet on phones
// (closed by a tap outside or a drag down).
ModalPopup {
    id: dialog
    objectName: "assignChatDialog"

    property real buyerId: -1
    property var agentId: null
    property var groupId: null
    property var tagId: null
    property BuyersCubit buyers: null
    // SetAssignState's kinds as QML reads them.
    readonly property int successKind: 2
    readonly property int failedKind: 3
    property bool saved: false

    signal finished(bool saved)

    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    width: mobile ? LayoutScale.windowWidth - 2 * Scaled.w(16) : Scaled.w(400)
    height: Math.min(Scaled.h(400), LayoutScale.windowHeight - 2 * Scaled.h(16))
    // A drag down moves the sheet with the finger.
    bottomGap: Scaled.h(16) - drag.pulled

    EffectToasts { target: setAssign; enabled: dialog.visible }
    Connections {
        target: setAssign
        enabled: dialog.visible
        function onStateChanged() {
            const state = setAssign.state
            if (state.kind === dialog.successKind) {
                AssignChoice.applySaved(dialog, dialog.buyers, state)
                dialog.saved = true
                dialog.close()
            }
        }
    }

    onAboutToShow: {
        saved = false
        content.start()
    }
    onClosed: finished(saved)

    // The holders sit beside the content, where its pickers look for them first: the page's
    // shared ones must not serve this dialog.
    Item {
        anchors.fill: parent

        SetAssignCubit { id: setAssign; objectName: "assignSetAssignHolder" }
        AgentsBuyerCubit { objectName: "assignAgentsHolder" }
        GroupsBuyerCubit { objectName: "assignGroupsHolder" }

        AssignChatContent {
            id: content
            objectName: "assignChatContent"
            anchors.fill: parent
            setAssign: setAssign
            buyerId: dialog.buyerId
            agentId: dialog.agentId
            groupId: dialog.groupId
            tagId: dialog.tagId
            onCloseRequested: dialog.close()

            // The sheet follows a downward drag and goes when pulled far enough.
            DragHandler {
                id: drag
                property real pulled: 0
                target: null
                enabled: dialog.mobile
                xAxis.enabled: false
                onTranslationChanged: if (active) pulled = Math.max(0, translation.y)
                onActiveChanged: {
                    if (!active && pulled > Scaled.h(80))
                        dialog.close()
                    if (!active)
                        pulled = 0
                }
            }
        }
    }
}
