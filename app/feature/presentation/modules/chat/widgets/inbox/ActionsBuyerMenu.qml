import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Chat

// The actions menu of one conversation (see ActionsBuyerButton, which makes it when it first
// opens): unread, tag, assign, sync and close.
Menu {
    id: menu
    objectName: "actionsBuyerMenu"

    required property ConversationActions actions
    // What it waits for before it closes itself (see ActionsBuyerButton). Forgotten by its own
    // handler when it closes: it also closes while its row goes away, when a connection made
    // from the row would run in the row's ended context.
    property bool awaitingTags: false
    property bool awaitingClose: false
    onClosed: {
        menu.awaitingTags = false
        menu.awaitingClose = false
    }

    // Entries that leave the menu open until what they start has ended.
    signal tagsRequested()
    signal assignRequested()
    signal closeRequested()

    width: Scaled.w(240)
    background: ActionsMenuBackground { implicitWidth: Scaled.w(240) }

    ActionsChatEntry {
        objectName: "actionUnread"
        visible: menu.actions.showUnread
        height: visible ? Scaled.h(40) : 0
        text: qsTrId("actions_unread")
        iconSource: ImagesPath.url("assets/images/bx_message-detail_uselected.svg")
        onTriggered: menu.actions.markUnread(false)
    }
    ActionsMenuSeparator { visible: menu.actions.showUnread && menu.actions.hasTag }
    ActionsStayEntry {
        objectName: "actionTag"
        text: menu.actions.hasTag ? qsTrId("actions_edit_tag") : qsTrId("actions_add_tag")
        iconSource: ImagesPath.url("assets/svg/ic_label.svg")
        onClicked: menu.tagsRequested()
    }
    ActionsChatEntry {
        objectName: "actionRemoveTag"
        visible: menu.actions.hasTag
        height: visible ? Scaled.h(40) : 0
        text: qsTrId("actions_remove_tag")
        iconSource: ImagesPath.url("assets/svg/ic_close_red.svg")
        tint: AppTheme.colors.error
        onTriggered: menu.actions.removeTag()
    }
    ActionsMenuSeparator { visible: menu.actions.hasTag || menu.actions.mayAssignOthers }
    ActionsChatEntry {
        objectName: "actionAssignMe"
        text: menu.actions.assignedToMe ? qsTrId("actions_cancel_assign_me") : qsTrId("actions_assign_me")
        iconSource: ImagesPath.url("assets/svg/ic_assign_to_me.svg")
        tint: menu.actions.assignedToMe ? AppTheme.colors.error : AppTheme.colors.iconColor
        onTriggered: menu.actions.assignMe()
    }
    ActionsStayEntry {
        objectName: "actionAssignTo"
        visible: menu.actions.mayAssignOthers
        height: visible ? Scaled.h(40) : 0
        text: qsTrId("actions_assign_to")
        iconSource: ImagesPath.url("assets/svg/ic_assignment.svg")
        onClicked: menu.assignRequested()
    }
    ActionsMenuSeparator { visible: menu.actions.mayAssignOthers }
    ActionsChatEntry {
        objectName: "actionSync"
        text: qsTrId("actions_sync")
        iconSource: ImagesPath.url("assets/svg/ic_sync.svg")
        tint: menu.actions.syncing ? AppTheme.colors.disabledColor : AppTheme.colors.iconColor
        textColor: menu.actions.syncing ? AppTheme.colors.disabledColor
                                   : AppTheme.textTheme.bodyMedium.color
        onTriggered: menu.actions.sync()
    }
    ActionsStayEntry {
        objectName: "actionClose"
        text: menu.actions.closed ? qsTrId("actions_start_chat") : qsTrId("actions_mark_complete")
        iconSource: ImagesPath.url("assets/svg/ic_power_rounded.svg")
        onClicked: menu.closeRequested()
    }
}
