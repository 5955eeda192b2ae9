import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The phone's actions overlay of a long-pressed conversation: what lies under it blurred, a
// copy of the row and, unless the conversation is closed, its actions. It exists while that
// conversation is active at the "selecting" stage; a tap beside the entries, a saved tag or
// assignment, a started sync, a successful "Unread" and the end of the assign or close
// dialog all leave it by clearing the active conversation.
Item {
    id: overlay

    // What the overlay blurs; it has the overlay's geometry.
    property Item source: null

    readonly property bool active: BuyersCubit.state.activeStage === 1
    readonly property double buyerId: active ? BuyersCubit.state.activeBuyerId : -1
    readonly property int row: active ? BuyersCubit.rows.indexOfKey(buyerId) : -1
    readonly property bool busy: assignState.kind === 1
    readonly property setAssignState assignState: SetAssignCubit.state
    // The software renderer draws a layer's see-through parts black: a veil replaces the blur.
    readonly property bool canBlur: GraphicsInfo.api !== GraphicsInfo.Software

    visible: active

    function leave() { BuyersCubit.clearSelection() }

    onAssignStateChanged: if (overlay.active && assignState.kind === 2) overlay.leave()

    ConversationActions {
        id: actions
        objectName: "overlayConversationActions"
        buyerId: overlay.buyerId
    }
    EffectToasts { target: actions }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.scaffoldBackgroundColor
        opacity: overlay.canBlur ? 1 : 0.9
    }
    ShaderEffectSource {
        anchors.fill: parent
        visible: overlay.canBlur
        sourceItem: overlay.active && overlay.canBlur ? overlay.source : null
        live: true
        smooth: true
        textureSize.width: Math.max(1, Math.round(width / 10))
        textureSize.height: Math.max(1, Math.round(height / 10))
    }
    MouseArea {
        objectName: "buyerActionsBackdrop"
        anchors.fill: parent
        onClicked: overlay.leave()
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(12)

        BuyerItem {
            objectName: "buyerActionsRow"
            width: parent.width
            visible: actions.present
            index: overlay.row
            modelData: actions.conversation
            selected: false
            background: AppTheme.colors.surface
        }

        Rectangle {
            objectName: "buyerActionsCard"
            width: parent.width
            height: entries.implicitHeight + 2 * Scaled.h(6)
            visible: actions.present && !actions.closed
            radius: Scaled.r(12)
            color: AppTheme.colors.surface
            // The card takes its own taps: only the backdrop closes the overlay.
            MouseArea { anchors.fill: parent }

            Column {
                id: entries
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter

                BuyerActionItem {
                    objectName: "overlayActionUnread"
                    width: parent.width
                    visible: actions.showUnread
                    text: qsTrId("actions_unread")
                    iconSource: ImagesPath.url("assets/images/bx_message-detail_uselected.svg")
                    onTapped: actions.markUnread(true)
                }
                CustomDivider { width: parent.width; visible: actions.showUnread && actions.hasTag }
                BuyerActionItem {
                    objectName: "overlayActionTag"
                    width: parent.width
                    text: actions.hasTag ? qsTrId("actions_edit_tag") : qsTrId("actions_add_tag")
                    iconSource: ImagesPath.url("assets/svg/ic_label.svg")
                    onTapped: actions.showTags()
                }
                BuyerActionItem {
                    objectName: "overlayActionRemoveTag"
                    width: parent.width
                    visible: actions.hasTag
                    text: qsTrId("actions_remove_tag")
                    iconSource: ImagesPath.url("assets/svg/ic_close_red.svg")
                    tint: AppTheme.colors.error
                    onTapped: actions.removeTag()
                }
                CustomDivider { width: parent.width; visible: actions.hasTag || actions.mayAssignOthers }
                BuyerActionItem {
                    objectName: "overlayActionAssignMe"
                    width: parent.width
                    text: actions.assignedToMe ? qsTrId("actions_cancel_assign_me") : qsTrId("actions_assign_me")
                    iconSource: ImagesPath.url("assets/svg/ic_assign_to_me.svg")
                    tint: actions.assignedToMe ? AppTheme.colors.error : AppTheme.colors.iconColor
                    onTapped: actions.assignMe()
                }
                BuyerActionItem {
                    objectName: "overlayActionAssignTo"
                    width: parent.width
                    visible: actions.mayAssignOthers
                    text: qsTrId("actions_assign_to")
                    iconSource: ImagesPath.url("assets/svg/ic_assignment.svg")
                    onTapped: overlay.openAssign()
                }
                CustomDivider { width: parent.width; visible: actions.mayAssignOthers }
                BuyerActionItem {
                    objectName: "overlayActionSync"
                    width: parent.width
                    text: qsTrId("actions_sync")
                    iconSource: ImagesPath.url("assets/svg/ic_sync.svg")
                    onTapped: if (actions.sync()) overlay.leave()
                }
                BuyerActionItem {
                    objectName: "overlayActionClose"
                    width: parent.width
                    text: qsTrId("actions_mark_complete")
                    iconSource: ImagesPath.url("assets/svg/ic_power_rounded.svg")
                    tint: actions.closing ? AppTheme.colors.disabledColor : AppTheme.colors.iconColor
                    onTapped: overlay.openClose()
                }
            }
        }
    }

    AppLoading {
        objectName: "buyerActionsLoading"
        anchors.fill: parent
        visible: overlay.busy
        // Holds every tap while a change is saved.
        MouseArea { anchors.fill: parent }
    }

    // The page's asks, found when the overlay first asks; the end of the dialog it asked for
    // leaves the overlay.
    property ConversationAsks asks: null
    Connections {
        target: overlay.asks
        function onAssignEnded(asker) {
            if (asker === overlay)
                overlay.leave()
        }
        function onCloseEnded(asker) {
            if (asker === overlay)
                overlay.leave()
        }
    }
    function openAssign() {
        overlay.asks = ConversationAsks
        overlay.asks.askAssign(overlay, overlay.buyerId, actions.agentId, actions.groupId,
                               actions.tagId)
    }
    function openClose() {
        if (actions.closing)
            return
        overlay.asks = ConversationAsks
        overlay.asks.askClose(overlay, overlay.buyerId, actions.buyerName, actions.closed)
    }
}
