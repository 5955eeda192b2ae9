import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Chat

// The three-dot button of one conversation and its actions menu. On a row it shows while the
// row is hovered or its menu is open; in a header it always shows and offers no "Unread".
// Mark unread, remove tag, assign me and sync close the menu at once; tag, assign to and
// close leave it open until the tag list, the assign dialog or a successful close has ended.
Item {
    id: button

    property bool alwaysShow: false
    property double buyerId: -1
    property real margin: 0
    property bool inHeader: false
    readonly property bool menuOpen: menu.opened
    // What the menu is waiting for before it closes itself.
    property bool awaitingTags: false
    property bool awaitingClose: false

    implicitWidth: Scaled.r(20) + 2 * margin
    implicitHeight: Scaled.r(20)

    ConversationActions {
        id: actions
        objectName: "conversationActions"
        buyerId: button.buyerId
        inHeader: button.inHeader
    }

    // Held here: inside the menu no holder is found.
    readonly property CloseChatCubit closeChat: CloseChatCubit
    readonly property tagActionState tagPanel: TagActionCubit.state
    onTagPanelChanged: if (awaitingTags && tagPanel.action === -1) { awaitingTags = false; menu.close() }
    Connections {
        target: button.closeChat
        function onStateChanged() {
            if (button.awaitingClose && button.closeChat.state.kind === 2) {
                button.awaitingClose = false
                menu.close()
            }
        }
    }

    function openClose() {
        if (actions.closing)
            return
        button.awaitingClose = true
        const dialog = closeDialog.createObject(button, {
            closeChat: button.closeChat, buyerId: button.buyerId,
            buyerName: actions.buyerName, conversationClosed: actions.closed })
        dialog.finished.connect(() => dialog.destroy())
        dialog.open()
    }

    Component {
        id: closeDialog
        CloseChatDialog {}
    }

    Rectangle {
        objectName: "actionsBuyerButtonFace"
        anchors.centerIn: parent
        width: Scaled.r(20)
        height: width
        radius: width / 2
        color: button.alwaysShow || button.menuOpen ? AppTheme.components.inputFill : "transparent"
        InboxGlyph {
            objectName: "actionsBuyerButtonDots"
            anchors.centerIn: parent
            visible: button.alwaysShow || button.menuOpen
            kind: InboxGlyph.Dots
            size: Scaled.r(14)
            color: AppTheme.colors.iconColor
        }
        // Takes the press, so that the row under it does not open the conversation too.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: menu.popup(button, 0, button.height)
        }
    }

    Menu {
        id: menu
        objectName: "actionsBuyerMenu"
        width: Scaled.w(240)
        onClosed: { button.awaitingTags = false; button.awaitingClose = false }
        background: Rectangle {
            implicitWidth: Scaled.w(240)
            radius: Scaled.r(8)
            color: AppTheme.components.popupMenuColor.a > 0 ? AppTheme.components.popupMenuColor
                                                            : AppTheme.components.dialogBackground
            border.color: AppTheme.colors.dividerColor
        }

        ActionsChatEntry {
            objectName: "actionUnread"
            visible: actions.showUnread
            height: visible ? Scaled.h(40) : 0
            text: qsTrId("actions_unread")
            iconSource: ImagesPath.url("assets/images/bx_message-detail_uselected.svg")
            tint: AppTheme.colors.iconColor
            onTriggered: actions.markUnread(false)
        }
        MenuSeparator { visible: actions.showUnread && actions.hasTag; height: visible ? implicitHeight : 0 }
        ActionsStayEntry {
            objectName: "actionTag"
            text: actions.hasTag ? qsTrId("actions_edit_tag") : qsTrId("actions_add_tag")
            iconSource: ImagesPath.url("assets/svg/ic_label.svg")
            tint: AppTheme.colors.iconColor
            onClicked: { button.awaitingTags = true; actions.showTags() }
        }
        ActionsChatEntry {
            objectName: "actionRemoveTag"
            visible: actions.hasTag
            height: visible ? Scaled.h(40) : 0
            text: qsTrId("actions_remove_tag")
            iconSource: ImagesPath.url("assets/svg/ic_close_red.svg")
            tint: "#DF4D4D"
            onTriggered: actions.removeTag()
        }
        MenuSeparator {
            visible: actions.hasTag || actions.mayAssignOthers
            height: visible ? implicitHeight : 0
        }
        ActionsChatEntry {
            objectName: "actionAssignMe"
            text: actions.assignedToMe ? qsTrId("actions_cancel_assign_me") : qsTrId("actions_assign_me")
            iconSource: ImagesPath.url("assets/svg/ic_assign_to_me.svg")
            tint: actions.assignedToMe ? "#DF4D4D" : AppTheme.colors.iconColor
            onTriggered: actions.assignMe()
        }
        ActionsStayEntry {
            objectName: "actionAssignTo"
            visible: actions.mayAssignOthers
            height: visible ? Scaled.h(40) : 0
            text: qsTrId("actions_assign_to")
            iconSource: ImagesPath.url("assets/svg/ic_assignment.svg")
            tint: AppTheme.colors.iconColor
            onClicked: button.openAssign()
        }
        MenuSeparator { visible: actions.mayAssignOthers; height: visible ? implicitHeight : 0 }
        ActionsChatEntry {
            objectName: "actionSync"
            text: qsTrId("actions_sync")
            iconSource: ImagesPath.url("assets/svg/ic_sync.svg")
            tint: actions.syncing ? AppTheme.colors.disabledColor : AppTheme.colors.iconColor
            textColor: actions.syncing ? AppTheme.colors.disabledColor
                                       : AppTheme.textTheme.bodyMedium.color
            onTriggered: actions.sync()
        }
        ActionsStayEntry {
            objectName: "actionClose"
            text: actions.closed ? qsTrId("actions_start_chat") : qsTrId("actions_mark_complete")
            iconSource: ImagesPath.url("assets/svg/ic_power_rounded.svg")
            tint: AppTheme.colors.iconColor
            onClicked: button.openClose()
        }
    }

    // The assign dialog comes with its own holders; the menu closes when it returns.
    function openAssign() {
        const dialog = assignDialog.createObject(button, {
            buyerId: button.buyerId, agentId: actions.agentId, groupId: actions.groupId,
            tagId: actions.tagId })
        dialog.finished.connect(() => { menu.close(); dialog.destroy() })
        dialog.open()
    }

    Component {
        id: assignDialog
        AssignChatDialog {}
    }
}
